// A progress bar of whole steps, which can glide to a new value.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Platform {
class Slider;
class SpriteImage;
}  // namespace Platform

namespace Purrbit {

class SliderComponent final : public Component {
public:
    struct References {
        Slider& slider;
        /// The fill.
        SpriteImage& imgSlider;
        /// Seconds.
        float animationDuration = 1;
    };

    explicit SliderComponent(References references) : _references(references) {}

    void SetSliderMaxValue(int max);
    /// At once, ending a glide.
    void SetSliderValue(int value);
    void SetSliderImgColor(Color color);
    /// Glides, in scaled time.
    void DoSliderValue(int value);

private:
    References _references;
};

}  // namespace Purrbit
