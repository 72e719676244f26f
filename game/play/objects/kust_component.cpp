/*
 * Answers where the bush's mouth is and how its parent is turned; each request for the mouth sets
 * the trigger again.
 */
#include "game/play/objects/kust_component.h"

#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

Vector3 KustComponent::ReturmMouthPosition() {
    _scene.animator.SetTrigger("Eat");
    return _scene.mouthPosition.Position();
}

float KustComponent::ReturnRotation() const {
    return _scene.parent.Rotation();
}

}  // namespace Purrbit
