// The popup that tells how a purchase went.
//
// Build it active: it hides itself when it wakes, which must not be at its first showing. And let its backdrop cover
// the screen and take the taps, since the popup cannot be shown for a second purchase while it is open.
#pragma once

#include <vector>

#include "framework/core/quorvel.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
}

namespace Quorvel {

class UIBlurTexture;

class IAPPurchaseStatusView final : public Component {
public:
    struct References {
        SceneObject& pOk;
        SceneObject& pFailed;
        /// Any of them closes the popup. A missing entry is skipped.
        std::vector<Handle<Button>> btClose;
        UIBlurTexture& imgBlur;
    };

    Event<> CloseClick;

    explicit IAPPurchaseStatusView(References references) : _references(std::move(references)) {}

    void BlurScreen();
    void SetSuccess(bool isSuccess);

private:
    void Awake() override;

    References _references;
};

}  // namespace Quorvel
