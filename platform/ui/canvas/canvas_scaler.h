// Decides how many units the canvas on its object has, for any shape of screen.
#pragma once

#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Platform {

class CanvasScaler final : public Component {
public:
    static constexpr Vector2 ReferenceSize{1080, 1920};

    explicit CanvasScaler(float matchWidthOrHeight = 0) : _match(matchWidthOrHeight) {}

    /// At 0 the canvas has the reference width and at 1 the reference height; between them the two scales are blended.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    /// Pixels to a unit on the present screen.
    static float ScaleFactor(float matchWidthOrHeight);

private:
    void OnAttached() override { RefitCanvas(); }
    void RefitCanvas() const;

    float _match;
};

}  // namespace Platform
