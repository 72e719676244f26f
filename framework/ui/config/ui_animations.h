// The presets by which buttons and views may be animated. Durations are seconds.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/tween/ease.h"

namespace Quorvel {

enum class UIAnimationType {
    None,
    ScaleUpButton,
    ScaleDownButton,
    DisabledButton,
    ScalePunchShowUpView,
    ScalePunchShowDownView,
    FadeInView,
    FadeOutView,
};

struct IUIAnimationPreset {
    virtual ~IUIAnimationPreset() = default;
};

struct UIAnimationScalePreset : IUIAnimationPreset {
    float maxScale = 1.2f;
    float scaleDurationSec = 0.1f;
    Ease pointerDownEase = Ease::OutCubic;
    Ease pointerUpEase = Ease::InCubic;
};

struct UIAnimationShakePreset : IUIAnimationPreset {
    float shakeDurationSec = 0.2f;
    float shakeStrength = 10;
    int shakeVibrato = 50;
    Ease shakeEase = Ease::InOutCubic;
};

struct UIAnimationScalePunchShowUpPreset : UIAnimationShakePreset {};
struct UIAnimationScalePunchShowDownPreset : UIAnimationShakePreset {};

struct UIAnimationFadePreset : IUIAnimationPreset {
    float fadeDurationSec = 0.2f;
    Ease fadeEase = Ease::Unset;

    Ease ShakeEase() const { return fadeEase; }
};

struct UIAnimationFadeInPreset : UIAnimationFadePreset {};
struct UIAnimationFadeOutPreset : UIAnimationFadePreset {};

struct UIAnimations {
    UIAnimationScalePreset scaleUpButton;
    UIAnimationScalePreset scaleDownButton;
    UIAnimationShakePreset disabledButton;

    /// Null for `None`. Views have no presets here: asking for one is an `ArgumentError`.
    const IUIAnimationPreset* Get(UIAnimationType presetType) const;
};

}  // namespace Quorvel
