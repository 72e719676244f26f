// Tweens of interface elements. Those of a rectangle have its object as their target, as those of a transform do, so
// that `Tweens::Kill(object)` stops both; the others have the component. Durations are seconds.
#pragma once

#include "platform/tween/tween.h"

namespace Platform {

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;
class SpriteImage;

namespace Tweens {

ValueTween<Vector2> AnchoredMove(RectTransform& rect, Vector2 end, float duration);
/// These leave the other axis to whoever else moves it.
ValueTween<float> AnchoredMoveX(RectTransform& rect, float end, float duration);
ValueTween<float> AnchoredMoveY(RectTransform& rect, float end, float duration);
ValueTween<Vector2> SizeDelta(RectTransform& rect, Vector2 end, float duration);

ValueTween<Color> Tint(Graphic& graphic, Color end, float duration);
ValueTween<float> Fade(Graphic& graphic, float alpha, float duration);
ValueTween<float> Fade(CanvasGroup& group, float alpha, float duration);

ValueTween<float> Fill(SpriteImage& image, float amount, float duration);
ValueTween<float> Slide(Slider& slider, float value, float duration);

}  // namespace Tweens
}  // namespace Platform
