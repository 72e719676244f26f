/*
 * Turns clicks on the window's four buttons into events of its own, so that its owner need not
 * know the buttons. The forwarding is set up in `Start`; a click before that raises nothing.
 */
#include "game/shell/consent/gdpr_view.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/controls/button.h"

namespace Purrbit {

void GDPRView::SetCloseVisible(bool visible) {
    _references.btExit.Object().SetActive(visible);
}

void GDPRView::Start() {
    _references.btConfirm.Clicked.Subscribe(this, [this] { ConfirmClick.Raise(); });
    _references.btExit.Clicked.Subscribe(this, [this] { ExitClick.Raise(); });
    _references.btLicence.Clicked.Subscribe(this, [this] { LicenceClick.Raise(); });
    _references.btPrivacy.Clicked.Subscribe(this, [this] { PrivacyClick.Raise(); });
}

}  // namespace Purrbit
