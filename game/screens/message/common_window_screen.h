// A message for the player, with one button that closes it. Callers name the texts by their terms, which it translates
// as it opens; the back key leaves it open.
//
//     screens.ShowAsync<CommonWindowScreen>({"Window/NoMail/Text", "Window/NoMail/BtText"}).Forget();
#pragma once

#include <string>
#include <utility>

#include "framework/ui/screens/ui_screen.h"
#include "game/screens/message/common_window_view.h"

namespace Purrbit {

struct CommonWindowArgs {
    std::string textTerms;
    std::string buttonTextTerms;
};

class CommonWindowScreen final : public UIScreen<CommonWindowArgs> {
public:
    explicit CommonWindowScreen(CommonWindowView& view);

    ScreenStyle Style() const override { return ScreenStyle::None; }

private:
    Task<> ShowAsync(Args args) override;
    Task<> HideAsync() override;
    /// The message and the button's caption, translated now.
    static std::pair<std::string, std::string> GetTextFromTerms(const Args& args);

    CommonWindowView& _view;
};

}  // namespace Purrbit
