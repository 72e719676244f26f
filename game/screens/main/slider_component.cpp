/*
 * Drives a slider and its fill; a new value, set or glided to, first ends the glide in progress,
 * so two never compete.
 */
#include "game/screens/main/slider_component.h"

#include "platform/tween/tween.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/graphics/sprite_image.h"
#include "platform/ui/ui_tweens.h"

namespace Purrbit {

void SliderComponent::SetSliderMaxValue(int max) {
    _references.slider.SetMaxValue(static_cast<float>(max));
}

void SliderComponent::SetSliderValue(int value) {
    // A glide left running would overwrite this value on its next step.
    Tweens::Kill(_references.slider);
    _references.slider.SetValue(static_cast<float>(value));
}

void SliderComponent::SetSliderImgColor(Color color) {
    _references.imgSlider.SetColor(color);
}

void SliderComponent::DoSliderValue(int value) {
    Tweens::Kill(_references.slider);
    Tweens::Slide(_references.slider, static_cast<float>(value), _references.animationDuration);
}

}  // namespace Purrbit
