/*
 * Shows a purchase's outcome by preparing the view and then activating it, and hides it again; a
 * close tap on the view leads to GoBack.
 */
#include "framework/client/bank/ui/iap_purchase_status_screen.h"

#include "platform/runtime/tasks.h"
#include "platform/scene/scene_object.h"

namespace Quorvel {

IAPPurchaseStatusScreen::IAPPurchaseStatusScreen(IAPPurchaseStatusView& view) : _view(view) {
    _view.CloseClick.Subscribe(this, &IAPPurchaseStatusScreen::GoBack);
}

Task<> IAPPurchaseStatusScreen::ShowAsync(Args args) {
    // Blur and result are set while the popup is still inactive, so it first appears complete.
    _view.BlurScreen();
    _view.SetSuccess(args.isSuccess);
    _view.Object().SetActive(true);
    return Tasks::Completed();
}

Task<> IAPPurchaseStatusScreen::HideAsync() {
    _view.Object().SetActive(false);
    return Tasks::Completed();
}

}  // namespace Quorvel
