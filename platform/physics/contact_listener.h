// What a component implements to hear the contacts of the colliders on its object, and of a rigid body there. Both
// sides hear of a contact, the body's or the zone's first, after the physics step. An exception ends only that call.
#pragma once

#include "platform/physics/collider.h"

namespace Platform {

class IContactListener {
public:
    virtual ~IContactListener() = default;

    /// Two solids have come to touch. A body that has landed has already been stopped.
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    /// Two colliders, not both solid, have come to overlap or have passed through each other.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In each later step in which they still overlap.
    virtual void OnTriggerStay(Collider& /*other*/) {}
};

}  // namespace Platform
