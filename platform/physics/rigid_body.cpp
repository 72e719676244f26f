#include "platform/physics/rigid_body.h"

#include "platform/physics/physics_world.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

namespace Platform {
namespace {

/// A body that is deep in the ground rises by this much a step, rather than leaping out.
constexpr float FastestRise = 0.1f;
/// A landing this close to the last height is the same height, so that rounding does not make a resting body tremble.
constexpr float RestTolerance = 1e-4f;

}  // namespace

void RigidBody::Awake() {
    Engine::Instance<PhysicsWorld>().Add(*this);
}

void RigidBody::AdoptTeleport() {
    if (const float y = Object().Position().y; y != _shownY) _previousY = _y = _shownY = y;
}

void RigidBody::Fall(float seconds) {
    // The mean velocity gives the exact parabola, whatever the length of a step.
    const float before = std::exchange(_velocity, _velocity - _gravity * seconds);
    _previousY = std::exchange(_y, _y + (before + _velocity) / 2 * seconds);
}

void RigidBody::HitFloor(float depth) {
    _y = std::min(_y + depth, std::max(_y, _previousY + FastestRise));
    if (std::abs(_y - _previousY) < RestTolerance) _y = _previousY;
    _velocity = std::max(_velocity, 0.0f);
}

void RigidBody::HitCeiling(float depth) {
    // A ceiling only holds the body back: pressing it down could press it through the ground.
    _y = std::max(_y - depth, std::min(_y, _previousY));
    _velocity = std::min(_velocity, 0.0f);
}

void RigidBody::Show(float fraction) {
    const Vector3 position = Object().Position();
    const float y = Lerp(_previousY, _y, fraction);
    if (y != position.y) Object().SetPosition({position.x, y, position.z});
    _shownY = Object().Position().y;
}

}  // namespace Platform
