// The one screen manager. It also closes the top screen on the back key, if that screen's style asks for it.
#pragma once

#include <string>

#include "framework/ui/screens/i_screen_manager.h"
#include "platform/container/contracts.h"

namespace Quorvel {

class ScreenManager final : public Tracked, public IScreenManager, public ITickable {
public:
    using Interfaces = InterfaceList<IScreenManager>;

    std::vector<IUIScreenBase*> Stack() const override;
    IUIScreenBase* TopScreen() const override;
    void SetCanGoBack(std::function<bool()> canGoBack) override { _canGoBack = std::move(canGoBack); }

    void Register(IUIScreenBase& screen) override;
    void Unregister(IUIScreenBase& screen) override;
    void Resolve(Container& container) override;

    using IScreenManager::HideAsync;
    using IScreenManager::ShowAsync;
    Task<> ShowAsync(ScreenType type, ScreenArguments arguments) override;
    Task<> HideAsync(ScreenType type) override;

    void Tick() override;

    /// "[stack=Bottom,Top]"
    std::string ToString() const;

private:
    /// The first registered screen of that type; or none, with an error in the log.
    Handle<IUIScreenBase> GetScreen(ScreenType type) const;

    // Screens belong to their containers, and may end while they are listed here.
    std::vector<Handle<IUIScreenBase>> _screens;
    std::vector<Handle<IUIScreenBase>> _screenStack;
    std::function<bool()> _canGoBack;
};

}  // namespace Quorvel
