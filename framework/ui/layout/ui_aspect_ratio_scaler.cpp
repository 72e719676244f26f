/*
 * Picks one of the three configured matches and hands it to the canvas scaler, which must be on
 * the same object.
 */
#include "framework/ui/layout/ui_aspect_ratio_scaler.h"

#include "framework/engine/graphics/gfx_utils.h"
#include "framework/engine/scene/scene_object_extensions.h"
#include "platform/ui/canvas/canvas_scaler.h"

namespace Quorvel {

void UIAspectRatioScaler::UpdateAspectRatio() {
    SceneObjectExtensions::GetExistingComponent<CanvasScaler>(*this).SetMatchWidthOrHeight(MatchForScreen());
}

float UIAspectRatioScaler::MatchForScreen() const {
    using enum GfxUtils::AspectRatio;
    constexpr float Halfway = 0.5f;

    // The order matters: the second test is for screens at least halfway from 4:3 to 16:10, and
    // what fails both gets the 16:9 value.
    if (GfxUtils::AspectRatioK(Aspect_4_3, Aspect_16_10) < Halfway) return _matches.matchWidthOrHeight43;
    if (GfxUtils::AspectRatioK(Aspect_16_10, Aspect_16_9) < Halfway) return _matches.matchWidthOrHeight1610;
    return _matches.matchWidthOrHeight169;
}

}  // namespace Quorvel
