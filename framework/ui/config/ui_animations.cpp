/*
 * Picks a preset that lies inside the `UIAnimations` object itself, so the pointer is good for no
 * longer than that object.
 */
#include "framework/ui/config/ui_animations.h"

#include <fmt/format.h>

#include "platform/runtime/errors.h"

namespace Quorvel {

const IUIAnimationPreset* UIAnimations::Get(UIAnimationType presetType) const {
    switch (presetType) {
        case UIAnimationType::None: return nullptr;
        case UIAnimationType::ScaleUpButton: return &scaleUpButton;
        case UIAnimationType::ScaleDownButton: return &scaleDownButton;
        case UIAnimationType::DisabledButton: return &disabledButton;
        // The view types end here as well: `ScalePunchShowUpView` is reported as 4.
        default: throw ArgumentError(fmt::format("presetType is out of range: {}", static_cast<int>(presetType)));
    }
}

}  // namespace Quorvel
