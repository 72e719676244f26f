/*
 * Translates the two terms, fills the view with them and shows the window in front; the view's
 * close event leads to GoBack.
 */
#include "game/screens/message/common_window_screen.h"

#include "platform/assets/localization.h"

namespace Purrbit {

CommonWindowScreen::CommonWindowScreen(CommonWindowView& view) : _view(view) {
    _view.CloseClick.Subscribe(this, &CommonWindowScreen::GoBack);
}

Task<> CommonWindowScreen::ShowAsync(Args args) {
    auto [text, caption] = GetTextFromTerms(args);
    _view.SetTextValues(std::move(text), std::move(caption));
    // Comes before the window is shown, so that the blur is made from the screen without it.
    _view.BlurScreen();
    return _view.ShowAsync(UIShowFlags::BringToFront);
}

Task<> CommonWindowScreen::HideAsync() {
    return _view.HideAsync(UIHideFlags::None);
}

std::pair<std::string, std::string> CommonWindowScreen::GetTextFromTerms(const Args& args) {
    return {Localization::Translate(args.textTerms), Localization::Translate(args.buttonTextTerms)};
}

}  // namespace Purrbit
