// A trampoline ("batut").
#pragma once

#include "game/shell/purrbit.h"
#include "platform/animation/animator.h"

namespace Purrbit {

class Batut final : public Component {
public:
    explicit Batut(Animator& animator) : _animator(animator) {}

    /// Shows it throwing the cat.
    void SetT() { _animator.SetTrigger("Jump"); }

private:
    Animator& _animator;
};

}  // namespace Purrbit
