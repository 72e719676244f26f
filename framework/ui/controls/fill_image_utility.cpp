/*
 * Both overloads take the same path: end the running tweens, clamp the target, give up if the
 * change is too small, then start a tween or set the target at once. The caller gets an empty
 * tween whenever none was started.
 */
#include "framework/ui/controls/fill_image_utility.h"

#include "platform/ui/graphics/sprite_image.h"
#include "platform/ui/ui_tweens.h"

namespace Quorvel::FillImageUtility {
namespace {

constexpr float SmallestFillChange = 0.01f;
// In units of width, where the threshold above is a fraction of the full bar.
constexpr float SmallestWidthChange = 2;

// With `Forward`, a change of 0.3 is animated and one of -0.3 is made at once. A duration of 0
// rules out a tween in either direction.
bool IsAnimated(float change, AnimDirection allowed, float duration) {
    return duration > 0 && EnumExtensions::Has(allowed, change > 0 ? AnimDirection::Forward : AnimDirection::Back);
}

}  // namespace

Tween FillProgress(float value, SpriteImage& image, AnimDirection direction, float duration, Ease ease) {
    // Ended before the bar is found to be nearly there: a tween left running would carry it on to an older value.
    Tweens::Kill(image);
    const float target = Clamp01(value);
    const float change = target - image.FillAmount();
    if (std::abs(change) < SmallestFillChange) return {};

    if (IsAnimated(change, direction, duration)) return Tweens::Fill(image, target, duration).SetEase(ease);
    image.SetFillAmount(target);
    return {};
}

Tween FillProgress(float value, RectTransform& filled, const RectTransform& root, AnimDirection direction,
                   float duration, Ease ease, float minWidth) {
    Tweens::Kill(filled.Object());
    // The minimum is a width, not a fraction: with a root 200 wide, a value of 0.25 and a minimum
    // of 60, the bar becomes 60 wide and not 50. The height is kept.
    const Vector2 target{std::max(minWidth, Clamp01(value) * root.Size().x), filled.SizeDelta().y};
    const float change = target.x - filled.SizeDelta().x;
    if (std::abs(change) < SmallestWidthChange) return {};

    if (IsAnimated(change, direction, duration)) return Tweens::SizeDelta(filled, target, duration).SetEase(ease);
    filled.SetSizeDelta(target);
    return {};
}

}  // namespace Quorvel::FillImageUtility
