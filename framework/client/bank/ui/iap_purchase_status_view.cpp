/*
 * Switches the popup between its success and failure parts and funnels taps on its close buttons
 * into the one CloseClick event.
 */
#include "framework/client/bank/ui/iap_purchase_status_view.h"

#include "framework/ui/effects/ui_blur_texture.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controls/button.h"

namespace Quorvel {

void IAPPurchaseStatusView::BlurScreen() {
    _references.imgBlur.BlurScreen();
}

// Exactly one of the two parts is active afterwards, whichever was before.
void IAPPurchaseStatusView::SetSuccess(bool isSuccess) {
    _references.pOk.SetActive(isSuccess);
    _references.pFailed.SetActive(!isSuccess);
}

void IAPPurchaseStatusView::Awake() {
    for (const Handle<Button>& button : _references.btClose) {
        if (button) button->Clicked.Subscribe(this, [this] { CloseClick.Raise(); });
    }
    Object().SetActive(false);
}

}  // namespace Quorvel
