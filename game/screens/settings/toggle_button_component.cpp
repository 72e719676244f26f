/*
 * Both setters first let ButtonFactors work out the knob's target and the track's colour. SetState
 * then writes them straight to the widgets, while SetMove tweens towards them. A tap is only
 * passed on as Click, so the look stays as it is until the owner calls a setter.
 */
#include "game/screens/settings/toggle_button_component.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace Purrbit {

void ToggleButtonComponent::SetState(bool on) {
    ButtonFactors(on);
    RectTransform& knob = _references.sliderTransform;
    knob.SetAnchoredPosition({static_cast<float>(_mainPosition), knob.AnchoredPosition().y});
    _references.imageColor.SetColor(_mainColor);
}

void ToggleButtonComponent::SetMove(bool on) {
    ButtonFactors(on);
    SlideMove();
}

void ToggleButtonComponent::Start() {
    _references.btSlider.Clicked.Subscribe(this, [this] { Click.Raise(); });
}

void ToggleButtonComponent::ButtonFactors(bool on) {
    // With the default 50 the knob rests at 50 when on and at -50 when off.
    _mainPosition = on ? _references.anchoredPosition : -_references.anchoredPosition;
    _mainColor = on ? _references.green : _references.red;
}

void ToggleButtonComponent::SlideMove() {
    // The colour's tween clears this, not the knob's: with the defaults the knob arrives after
    // 0.25 s, but IsMove holds until 0.3 s.
    _isMove = true;
    Tweens::AnchoredMoveX(_references.sliderTransform, static_cast<float>(_mainPosition), SlideDuration).SetUnscaled();
    Tweens::Tint(_references.imageColor, _mainColor, _references.animationDuration)
        .SetUnscaled()
        .OnComplete(this, [this] {
            _isMove = false;
            OnEndAnimation.Raise();
        });
}

}  // namespace Purrbit
