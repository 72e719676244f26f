// A sliding switch: its knob sits right and its track is green when on, left and red when off. A slide runs in real
// time, and the switch tells of the tap even while it slides; its owner asks `IsMove`.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Graphic;
class RectTransform;
}  // namespace Platform

namespace Purrbit {

class ToggleButtonComponent final : public Component {
public:
    static constexpr float SlideDuration = 0.25f;

    struct References {
        /// The knob's distance from the middle, in canvas units.
        int anchoredPosition = 50;
        /// Seconds of the colour's change, which ends the slide.
        float animationDuration = 0.3f;
        Color red;
        Color green;
        Button& btSlider;
        RectTransform& sliderTransform;
        Graphic& imageColor;
    };

    Event<> Click;
    Event<> OnEndAnimation;

    explicit ToggleButtonComponent(References references) : _references(references) {}

    bool IsMove() const { return _isMove; }

    /// At once.
    void SetState(bool on);
    /// Slides.
    void SetMove(bool on);

private:
    void Start() override;

    void ButtonFactors(bool on);
    void SlideMove();

    References _references;
    bool _isMove = false;
    int _mainPosition = 0;
    Color _mainColor;
};

}  // namespace Purrbit
