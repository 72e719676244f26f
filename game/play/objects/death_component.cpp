/*
 * Destroys the referenced parent object, not merely this component's own, once a collider with the
 * removal zone's tag is met.
 */
#include "game/play/objects/death_component.h"

#include "game/play/objects/tags.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

void DeathComponent::DestrotParent() {
    _parentTransform.Destroy();
}

void DeathComponent::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag() == Tags::RemovalZone) DestrotParent();
}

}  // namespace Purrbit
