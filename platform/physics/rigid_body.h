// Makes its object fall, and land on solid colliders. A body moves along the world's y axis only and never turns or
// sleeps; setting its object's position teleports it. Ground steeper than 60 degrees touches it but does not carry it.
#pragma once

#include "platform/scene/component.h"

namespace Platform {

class RigidBody final : public Component {
public:
    /// `gravity` pulls down, in units per second squared.
    explicit RigidBody(float gravity) : _gravity(gravity) {}

    /// In units per second, upwards. Exactly 0 while the body rests.
    float VerticalVelocity() const { return _velocity; }
    void SetVerticalVelocity(float velocity) { _velocity = velocity; }

    bool IsSimulated() const { return _simulated; }
    /// While it is not simulated the body keeps its velocity, leaves its object alone, and its colliders meet nothing.
    void SetSimulated(bool simulated) { _simulated = simulated; }

private:
    friend class PhysicsWorld;

    void Awake() override;

    bool IsMoving() const { return _simulated && IsActiveAndEnabled(); }
    /// Takes the object's height over if someone else has set it.
    void AdoptTeleport();
    void Fall(float seconds);
    /// These two end a step that has taken the body `depth` too far.
    void HitFloor(float depth);
    void HitCeiling(float depth);
    /// Puts the object that far from the start of the last step to its end.
    void Show(float fraction);

    float _gravity;
    float _velocity = 0;
    bool _simulated = true;

    /// World heights: before the last step, after it, and where the object was put.
    float _previousY = 0;
    float _y = 0;
    float _shownY = 0;
};

}  // namespace Platform
