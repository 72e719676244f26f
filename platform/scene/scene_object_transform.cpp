// A scene object's position, rotation and scale. World values are worked out when they are asked for.
#include "platform/scene/scene_object.h"

namespace Platform {

void SceneObject::SetLocalPosition(Vector3 position) {
    // Setting the value it already has keeps the cached world placement, here and in the two
    // setters below.
    if (std::exchange(_localPosition, position) != position) InvalidateWorld();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(_localRotation, degrees) != degrees) InvalidateWorld();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) InvalidateWorld();
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent->InverseTransformPoint(position));
}

void SceneObject::SetRotation(float degrees) {
    const WorldPlacement& parent = _parent->World();
    // Undoes the sum in `World()`. Under a mirrored parent turned by 30, a world angle of 50 gives
    // (50 - 30) * -1 = -20, and `World()` returns 30 + -20 * -1 = 50.
    SetLocalRotation((degrees - parent.rotation) * parent.handedness);
}

Vector3 SceneObject::TransformPoint(Vector3 local) const {
    const WorldPlacement& world = World();
    return {Platform::TransformPoint(world.matrix, local), world.position.z + local.z};
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    return {Platform::InverseTransformPoint(LocalToWorld(), world), world.z - Position().z};
}

const SceneObject::WorldPlacement& SceneObject::World() const {
    // Asking the parent first brings every ancestor up to date, so a fresh object never has a
    // stale one above it. The hidden object has no parent and keeps the default placement.
    if (std::exchange(_worldIsStale, false) && _parent) {
        const WorldPlacement& parent = _parent->World();
        _world.matrix = parent.matrix * MakeMatrix(_localPosition, _localRotation, _localScale);
        _world.position = {Vector2(_world.matrix[2]), parent.position.z + _localPosition.z};
        _world.rotation = parent.rotation + _localRotation * parent.handedness;
        _world.scale = parent.scale * _localScale;
        // Mirroring on one axis flips the hand, and on both it does not: x -1 and y 1 negate the
        // parent's value, -1 and -1 keep it.
        _world.handedness = (_localScale.x < 0) == (_localScale.y < 0) ? parent.handedness : -parent.handedness;
    }
    return _world;
}

void SceneObject::InvalidateWorld() {
    // Below a stale object all are stale.
    if (std::exchange(_worldIsStale, true)) return;
    for (const auto& child : _children) child->InvalidateWorld();
}

void SceneObject::SetWorldPlacement(const WorldPlacement& world) {
    SetPosition(world.position);
    SetRotation(world.rotation);

    const Vector3 parentScale = _parent->WorldScale();
    Vector3 scale = _localScale;
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        // A world scale of 6 under a parent's 2 becomes 3. Where the parent's scale is zero no
        // local value could restore it, so the old one stays.
        if (parentScale[axis] != 0) scale[axis] = world.scale[axis] / parentScale[axis];
    }
    SetLocalScale(scale);
}

}  // namespace Platform
