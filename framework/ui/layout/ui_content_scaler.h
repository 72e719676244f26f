// Stretches content that was made for one size of canvas over the canvas that there is, each axis by itself.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Platform {
class Canvas;
}

namespace Quorvel {

class UIContentScaler final : public Component {
public:
    static constexpr Vector2 DefaultReferenceSize{1125, 2436};

    /// Scales its own object unless it is given another.
    explicit UIContentScaler(Vector2 referenceSize = DefaultReferenceSize, SceneObject* scalingTransform = nullptr);

    SceneObject& ScalingTransform() const;
    /// The outermost canvas above that, or null.
    Canvas* RootCanvas();

    /// Raises `NullError` without a canvas.
    void SetCurrentScale();

private:
    void OnEnable() override { SetCurrentScale(); }
    void OnDisable() override { _rootCanvas = nullptr; }
    void LateUpdate() override { SetCurrentScale(); }

    Vector2 _referenceSize;
    Handle<SceneObject> _scalingTransform;
    Handle<Canvas> _rootCanvas;
};

}  // namespace Quorvel
