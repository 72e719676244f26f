// The effect of a hit: it plays as soon as it appears, and then removes itself.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/component.h"

namespace Platform {
class Animator;
}

namespace Purrbit {

class DeathAnimationComponent final : public Component {
public:
    explicit DeathAnimationComponent(Animator& animator) : _animator(animator) {}

private:
    void OnEnable() override;
    Routine Play();

    Animator& _animator;
};

}  // namespace Purrbit
