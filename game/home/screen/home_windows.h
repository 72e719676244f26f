// The two windows that the home room opens over itself, the settings and the bank. The room names them through this
// record, which the core scene binds with the windows' classes:
//
//     container.BindShared(std::make_shared<HomeWindows>(HomeWindows::Of<SettingsScreen, BankScreen>()));
#pragma once

#include <functional>

#include "framework/ui/screens/i_screen_manager.h"
#include "game/shell/purrbit.h"

namespace Purrbit {

struct HomeWindows {
    /// Each shows its window and completes once the window has left the stack.
    std::function<Task<>(IScreenManager&)> showSettingsAndWait;
    std::function<Task<>(IScreenManager&)> showBankAndWait;

    template <class TSettings, class TBank>
    static HomeWindows Of() {
        return {[](IScreenManager& screens) { return screens.ShowAndWaitAsync<TSettings>(); },
                [](IScreenManager& screens) { return screens.ShowAndWaitAsync<TBank>(); }};
    }
};

}  // namespace Purrbit
