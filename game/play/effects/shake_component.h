// Wobbles an element to and fro.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace Purrbit {

class ShakeComponent final : public Component {
public:
    struct References {
        SceneObject& rectTransform;
        /// Seconds from one side to the other.
        float shakeTime;
        Ease ease = Ease::Linear;
        float angleRotation = 25;
    };

    explicit ShakeComponent(References references) : _scene(references) {}

    /// Starts the wobble, unless it is running.
    void Rotatin();
    /// Its endless part.
    void RotateLoop();
    /// Stops it, upright.
    void PauseAnimation();

private:
    References _scene;
    bool _rotation = false;
};

}  // namespace Purrbit
