/*
 * Switches between the rating and dislike panels and passes taps on as events. Close buttons on
 * both panels raise the same event, so the listener need not know which panel is up.
 */
#include "game/screens/rate_us/rate_us_view.h"

#include "framework/ui/effects/ui_blur_texture.h"
#include "game/screens/rate_us/star_system_widget.h"
#include "platform/runtime/tasks.h"
#include "platform/ui/controls/button.h"

namespace Purrbit {

void RateUsView::ShowDislikeWindow() {
    _references.wRateUs.SetActive(false);
    _references.wDislike.SetActive(true);
}

void RateUsView::InitializeView() {
    _references.btClose.Clicked.Subscribe(this, [this] { CloseClick.Raise(); });
    _references.btCloseDislikeWindow.Clicked.Subscribe(this, [this] { CloseClick.Raise(); });
    _references.btContact.Clicked.Subscribe(this, [this] { ContactClick.Raise(); });
    _references.starSystemComponent.StarClick.Subscribe(this, [this](int stars) { StarClick.Raise(stars); });
}

Task<> RateUsView::ShowViewAsync(bool) {
    // Each showing starts afresh: stars dimmed and tappable again, rating panel on, dislike panel
    // off. The hide turns both panels off, so the rating panel has to be switched on again here.
    _references.starSystemComponent.ResetStars();
    _references.imgBlur.BlurScreen();
    _references.wRateUs.SetActive(true);
    _references.wDislike.SetActive(false);
    return Tasks::Completed();
}

Task<> RateUsView::HideViewAsync(bool) {
    _references.wRateUs.SetActive(false);
    _references.wDislike.SetActive(false);
    return Tasks::Completed();
}

}  // namespace Purrbit
