// A fish of a level. Touched by the cat, it flies to the fish counter.
#pragma once

#include <functional>

#include "game/shell/purrbit.h"
#include "platform/physics/contact_listener.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Purrbit {

class FishMoverComponent final : public Component, public IContactListener {
public:
    /// Called when it has arrived.
    std::function<void()> FishEndPosition;

    /// `parent` is the root of the fish, which leaves the planet with it.
    explicit FishMoverComponent(SceneObject& parent) : _parent(parent) {}

    /// In the world.
    void SetPoint(Vector3 point) { _point = point; }

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Move();

    SceneObject& _parent;
    Vector3 _point{0};
    bool _isTake = false;
};

}  // namespace Purrbit
