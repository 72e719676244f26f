// A collider's shape on its way through one physics step, and Box2D's answers about two of them. Only this folder uses
// it.
#pragma once

#include <optional>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/physics/collider.h"

namespace Platform {

class MovingShape {
public:
    struct Penetration {
        /// The way out, of length 1.
        Vector2 normal;
        float depth;
    };

    /// Makes the collider's present placement the goal. One that is mirrored anew, or is further away than `reach`, has
    /// been teleported: the shape is there at once, and meets nothing on the way.
    void Follow(const Collider& collider, float reach);
    /// Begins a step, which goes that share of the remaining way.
    void StepToGoal(float share);

    /// Whether the gap between the two is at most `margin` at the end of the step.
    bool Touches(const MovingShape& other, float margin) const;
    /// Whether they touched at some moment of the step.
    bool Crosses(const MovingShape& other) const;
    /// How deep this shape is in the other at the end of the step.
    std::optional<Penetration> PenetrationInto(const MovingShape& other) const;

private:
    struct Pose {
        Vector2 center{0, 0};
        float degrees = 0;
    };

    void Resize(Vector2 size);
    bool IsNear(const MovingShape& other, float margin) const;
    const b2Shape& Shape() const;
    b2Transform Transform() const;
    b2Sweep Sweep() const;

    bool _isRound = false;
    b2CircleShape _circle;
    b2PolygonShape _box;
    /// Of the circle around the shape; 0 when it is scaled to nothing.
    float _extent = 0;
    /// Zero until the shape is first placed.
    Vector2 _mirroring{0, 0};

    Pose _stepStart;
    Pose _pose;
    Pose _goal;
    float _stepLength = 0;
};

}  // namespace Platform
