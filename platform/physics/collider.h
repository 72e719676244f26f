// A shape that follows its object's transform, scale and mirroring included, and reports what it meets to the
// `IContactListener`s beside it. Disabling it, or its object, ends its contacts.
//
//     stake.AddComponent<Collider>(ColliderShape::Box({0.4f, 1}, {0, 0.5f}), ColliderKind::Trigger);
//
// A collider on or below a `RigidBody` is part of that body, and meets every collider that has no body. Two without a
// body meet only when one of them is a `Zone`.
#pragma once

#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Platform {

enum class ColliderKind {
    /// Carries a body that lands on it.
    Solid,
    /// Lets everything through.
    Trigger,
    /// A trigger that also meets the solids and triggers which have no body, such as a finishing line.
    Zone,
};

/// In the object's own units.
struct ColliderShape {
    bool isRound = false;
    Vector2 size{1, 1};
    Vector2 center{0, 0};

    static ColliderShape Box(Vector2 size, Vector2 center = {0, 0}) { return {false, size, center}; }
    /// Under an uneven scale it stays a circle, as wide as the larger axis.
    static ColliderShape Circle(float radius, Vector2 center = {0, 0}) { return {true, Vector2(2 * radius), center}; }
};

class Collider final : public Component {
public:
    explicit Collider(ColliderShape shape, ColliderKind kind = ColliderKind::Solid)
        : _shape(std::move(shape)), _kind(kind) {}

    const ColliderShape& Shape() const { return _shape; }
    ColliderKind Kind() const { return _kind; }

private:
    void OnEnable() override;
    void OnDisable() override { _inWorld.Disconnect(); }

    ColliderShape _shape;
    ColliderKind _kind;
    Connection _inWorld;
};

}  // namespace Platform
