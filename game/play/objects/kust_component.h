// A bush ("kust"), which opens its mouth when the cat comes.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Platform {
class Animator;
}

namespace Purrbit {

class KustComponent final : public Component {
public:
    struct References {
        SceneObject& parent;
        SceneObject& mouthPosition;
        Animator& animator;
    };

    explicit KustComponent(References references) : _scene(references) {}

    /// Also opens the mouth.
    Vector3 ReturmMouthPosition();
    float ReturnRotation() const;

private:
    References _scene;
};

}  // namespace Purrbit
