/*
 * Enters the collider in the physics world and keeps the connection that `OnDisable` cuts.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/runtime/engine.h"

namespace Platform {

void Collider::OnEnable() {
    _inWorld = Engine::Instance<PhysicsWorld>().Add(*this);
}

}  // namespace Platform
