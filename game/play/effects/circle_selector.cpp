/*
 * Changes only the alpha of a stored colour, which takes a fade's target at once while the image
 * needs half a second.
 */
#include "game/play/effects/circle_selector.h"

#include "platform/ui/graphics/graphic.h"
#include "platform/ui/ui_tweens.h"

namespace Purrbit {
namespace {

constexpr float Low = 0.1f;
constexpr float FadeSeconds = 0.5f;

}  // namespace

void CircleSelector::SetAlphaLow() {
    _color.a = Low;
    _image.SetColor(_color);
}

void CircleSelector::SetAlpha(bool low) {
    _color.a = low ? Low : 1;
    Tweens::Fade(_image, _color.a, FadeSeconds).SetUnscaled();
}

}  // namespace Purrbit
