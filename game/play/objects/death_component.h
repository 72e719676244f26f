// Removes a level object that is no scoring enemy when it reaches the removal zone.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"

namespace Purrbit {

class DeathComponent final : public Component, public IContactListener {
public:
    explicit DeathComponent(SceneObject& parentTransform) : _parentTransform(parentTransform) {}

    void DestrotParent();

private:
    void OnTriggerEnter(Collider& other) override;

    SceneObject& _parentTransform;
};

}  // namespace Purrbit
