// Sets the `CanvasScaler` on its object, once, by the nearest of three shapes of screen. Longer ones count as 16:9.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/scene/component.h"

namespace Quorvel {

/// For each shape, 0 matches the width and 1 the height.
struct AspectMatches {
    float matchWidthOrHeight169 = 0;
    float matchWidthOrHeight1610 = 0.5f;
    float matchWidthOrHeight43 = 1;
};

class UIAspectRatioScaler final : public Component {
public:
    explicit UIAspectRatioScaler(AspectMatches matches = {}) : _matches(matches) {}

    void UpdateAspectRatio();

private:
    void Awake() override { UpdateAspectRatio(); }

    float MatchForScreen() const;

    AspectMatches _matches;
};

}  // namespace Quorvel
