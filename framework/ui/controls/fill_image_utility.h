// Moves a bar to a value between 0 and 1: by a tween in the given directions, else at once.
#pragma once

#include "framework/core/enums/enum_extensions.h"
#include "platform/tween/tween.h"

namespace Platform {
class RectTransform;
class SpriteImage;
}  // namespace Platform

namespace Quorvel {

/// `Forward` is a bar that grows.
enum class AnimDirection { None = 0, Forward = 1, Back = 2, Both = Forward | Back, Default = Forward };
QUORVEL_FLAGS(AnimDirection)

namespace FillImageUtility {

/// In seconds.
inline constexpr float DefaultDuration = 0.3f;
inline constexpr Ease DefaultEase = Ease::Linear;

// Both end the bar's running tweens, leave a bar that is nearly there as it is, and return the new tween or none.

Tween FillProgress(float value, SpriteImage& image, AnimDirection direction = AnimDirection::Default,
                   float duration = DefaultDuration, Ease ease = DefaultEase);

/// Makes `filled` that fraction of the width of `root`.
Tween FillProgress(float value, RectTransform& filled, const RectTransform& root,
                   AnimDirection direction = AnimDirection::Default, float duration = DefaultDuration,
                   Ease ease = DefaultEase, float minWidth = 0);

}  // namespace FillImageUtility
}  // namespace Quorvel
