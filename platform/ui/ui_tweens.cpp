/*
 * Builds each tween from a getter, a setter, an end value and a duration, all handed to To. Values
 * go through the elements' public setters, so a tweened change has the same effects as a direct
 * call. The functions for a rectangle bind its address, which must stay valid for as long as the
 * tween may call them.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/graphics/sprite_image.h"

namespace Platform::Tweens {
namespace {

ValueTween<float> AnchoredMoveAlong(Axis axis, RectTransform& rect, float end, float duration) {
    const auto get = [&rect, axis] { return rect.AnchoredPosition()[axis]; };
    const auto set = [&rect, axis](float value) {
        // The position is read afresh at each step and only one axis replaced, so tweens of X and
        // Y can run together. If Y stands at 7, a step of X to 50 sets (50, 7).
        Vector2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return To<float>(rect.Object(), get, set, end, duration);
}

}  // namespace

ValueTween<Vector2> AnchoredMove(RectTransform& rect, Vector2 end, float duration) {
    return To<Vector2>(rect.Object(), std::bind_front(&RectTransform::AnchoredPosition, &rect),
                       std::bind_front(&RectTransform::SetAnchoredPosition, &rect), end, duration);
}

ValueTween<float> AnchoredMoveX(RectTransform& rect, float end, float duration) {
    return AnchoredMoveAlong(Horizontal, rect, end, duration);
}

ValueTween<float> AnchoredMoveY(RectTransform& rect, float end, float duration) {
    return AnchoredMoveAlong(Vertical, rect, end, duration);
}

// The end is a size delta, not a size: with anchors spanning a parent 400 wide, an end of -40
// leaves a width of 360. Each step that changes the rectangle also refreshes its children.
ValueTween<Vector2> SizeDelta(RectTransform& rect, Vector2 end, float duration) {
    return To<Vector2>(rect.Object(), std::bind_front(&RectTransform::SizeDelta, &rect),
                       std::bind_front(&RectTransform::SetSizeDelta, &rect), end, duration);
}

ValueTween<Color> Tint(Graphic& graphic, Color end, float duration) {
    return To(graphic, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

ValueTween<float> Fade(Graphic& graphic, float alpha, float duration) {
    return To(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

ValueTween<float> Fade(CanvasGroup& group, float alpha, float duration) {
    return To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

ValueTween<float> Fill(SpriteImage& image, float amount, float duration) {
    return To(image, &SpriteImage::FillAmount, &SpriteImage::SetFillAmount, amount, duration);
}

ValueTween<float> Slide(Slider& slider, float value, float duration) {
    return To(slider, &Slider::Value, &Slider::SetValue, value, duration);
}

}  // namespace Platform::Tweens
