// The notebook's window: a panel that slides in from the left over a blurred backdrop, and out again before the view
// hides. The slides run in real time. It starts hidden.
#pragma once

#include "framework/ui/views/ui_view.h"
#include "game/shell/purrbit.h"
#include "platform/tween/ease.h"

namespace Platform {
class Button;
class RectTransform;
}  // namespace Platform

namespace Quorvel {
class UIBlurTexture;
}

namespace Purrbit {

class NoteView final : public UIView {
public:
    /// Where the panel waits, off the screen's left edge, in canvas units.
    static constexpr float HiddenX = -1700;

    struct References {
        Button& btClose;
        RectTransform& noteRectTransform;
        UIBlurTexture& imgBlur;
        Ease noteMoveEasing = Ease::OutCubic;
        /// Seconds.
        float openTime = 0.35f;
        float closeTime = 0.3f;
    };

    Event<> CloseClick;

    explicit NoteView(References references) : _references(references) {}

private:
    void InitializeView() override;
    Task<> ShowViewAsync(bool instant) override;
    Task<> HideViewAsync(bool instant) override;

    References _references;
};

}  // namespace Purrbit
