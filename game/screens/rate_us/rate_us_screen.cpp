/*
 * Takes a rating and leads the player to the store page or to a support mail. The view's events
 * drive it, and the answer gathers in `_confirmed` until the hide writes it into the record given
 * at the show.
 */
#include "game/screens/rate_us/rate_us_screen.h"

#include "framework/client/core/core_config.h"
#include "game/screens/message/support_mail.h"
#include "game/services/backend/backend_service.h"
#include "platform/assets/localization.h"

namespace Purrbit {

RateUsScreen::RateUsScreen(RateUsView& view, const CoreConfig& coreConfig, IBackendService& backendService)
    : _view(view), _coreConfig(coreConfig), _backendService(backendService) {
    _view.CloseClick.Subscribe(this, &RateUsScreen::GoBack);
    _view.StarClick.Subscribe(this, &RateUsScreen::OnStarClick);
    _view.ContactClick.Subscribe(this, &RateUsScreen::OnContactClick);
}

Task<> RateUsScreen::ShowAsync(RateUsArgs args) {
    // Cleared for each showing, or a star tapped last time would count as an answer now.
    _confirmed = false;
    _args = std::move(args);
    return _view.ShowAsync(UIShowFlags::BringToFront);
}

Task<> RateUsScreen::HideAsync() {
    // A hide before any show has no record to write to.
    if (_args) *_args->result = _confirmed ? RateUsResult::Confirmed : RateUsResult::Cancelled;
    return _view.HideAsync(UIHideFlags::None);
}

void RateUsScreen::OnStarClick(int stars) {
    // Set ahead of the branch, so four stars, which open the dislike panel, also answer
    // `Confirmed` even if no mail follows.
    _confirmed = true;
    if (stars < MinStar) {
        _view.ShowDislikeWindow();
        return;
    }
    Apps().OpenUrl(_coreConfig.RateUrl());
    GoBack();
}

void RateUsScreen::OnContactClick() {
    SupportMail::Send(SupportMail::Compose(_coreConfig.supportEMail, GetClientInfo()), Screens());
    GoBack();
}

std::string RateUsScreen::GetClientInfo() const {
    return fmt::format("{}\n\n{}\n-----\n", SupportMail::ClientInfo(_backendService.Authentificator()),
                       Localization::Translate(EMailBodyTerm));
}

}  // namespace Purrbit
