// Plays a level object's "Action" when the cat first touches it.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"

namespace Platform {
class Animator;
}

namespace Purrbit {

class ActionAnim final : public Component, public IContactListener {
public:
    explicit ActionAnim(Animator& animator) : _animator(animator) {}

private:
    void OnCollisionEnter(Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerEnter(Collider& other) override;

    Animator& _animator;
    bool _animation = false;
};

}  // namespace Purrbit
