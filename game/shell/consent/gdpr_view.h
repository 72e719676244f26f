// The consent window's four buttons.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"

namespace Platform {
// A declaration is enough here, because the header only refers to buttons and never uses one.
class Button;
}

namespace Purrbit {

class GDPRView final : public Component {
public:
    // References can be neither empty nor rebound, so all four buttons must exist before the view
    // is constructed and must outlive it.
    struct References {
        Button& btConfirm;
        Button& btExit;
        Button& btLicence;
        Button& btPrivacy;
    };

    Event<> ConfirmClick;
    Event<> ExitClick;
    Event<> LicenceClick;
    Event<> PrivacyClick;

    explicit GDPRView(References references) : _references(references) {}

    /// Shows or hides the exit button.
    void SetCloseVisible(bool visible);

private:
    void Start() override;

    References _references;
};

}  // namespace Purrbit
