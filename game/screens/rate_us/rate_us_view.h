// The rate-us window: five stars on the rating panel, and the panel that a low rating turns it to, which offers a mail
// to support. It starts hidden.
#pragma once

#include "framework/ui/views/ui_view.h"
#include "game/shell/purrbit.h"

namespace Platform {
class Button;
}

namespace Quorvel {
class UIBlurTexture;
}

namespace Purrbit {

class StarSystemWidget;

class RateUsView final : public UIView {
public:
    struct References {
        Button& btClose;
        StarSystemWidget& starSystemComponent;
        SceneObject& wRateUs;
        SceneObject& wDislike;
        Button& btCloseDislikeWindow;
        Button& btContact;
        UIBlurTexture& imgBlur;
    };

    Event<int> StarClick;
    Event<> CloseClick;
    Event<> ContactClick;

    explicit RateUsView(References references) : _references(references) {}

    /// The rating panel gives way to the dislike panel.
    void ShowDislikeWindow();

private:
    void InitializeView() override;
    Task<> ShowViewAsync(bool instant) override;
    Task<> HideViewAsync(bool instant) override;

    References _references;
};

}  // namespace Purrbit
