/*
 * Turns a collider's placement into a Box2D circle or box and puts questions about two of them to
 * Box2D. `Follow` sets the goal, and `StepToGoal` then moves the pose towards it and keeps where
 * the step began. `Touches` and `PenetrationInto` look at the pose alone, `Crosses` at the whole
 * way from the start of the step. Each first asks `IsNear`, a cheap test of the enclosing circles.
 */
#include "platform/physics/moving_shape.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_time_of_impact.h>

#include "platform/scene/scene_object.h"

namespace Platform {
namespace {

b2Vec2 ToBox2D(Vector2 vector) {
    return {vector.x, vector.y};
}

}  // namespace

void MovingShape::Follow(const Collider& collider, float reach) {
    const SceneObject& object = collider.Object();
    const ColliderShape& shape = collider.Shape();
    const Vector2 scale = object.WorldScale();
    _isRound = shape.isRound;
    Resize(glm::abs(shape.size * scale));

    _goal = {TransformPoint(object.LocalToWorld(), shape.center), object.Rotation()};
    const Vector2 mirroring = glm::sign(scale);
    // The exchange stands first so that the new mirroring is stored whatever the distance. A
    // negative `reach` makes the shape jump every time, an infinite one only when the mirroring
    // changes.
    if (std::exchange(_mirroring, mirroring) != mirroring || glm::distance(_pose.center, _goal.center) > reach) {
        _pose = _goal;
    }
}

void MovingShape::StepToGoal(float share) {
    _stepStart = _pose;
    // The share is of what remains: 1/3, 1/2 and 1 in three successive steps each cover a third of
    // the whole way.
    _pose.center = glm::mix(_pose.center, _goal.center, share);
    // Counted back from the goal, so that a share of 1 ends on exactly its angle.
    _pose.degrees = _goal.degrees - DeltaAngle(_pose.degrees, _goal.degrees) * (1 - share);
    _stepLength = glm::distance(_stepStart.center, _pose.center);
}

bool MovingShape::Touches(const MovingShape& other, float margin) const {
    if (!IsNear(other, margin)) return false;

    // Without the radii, Box2D gives the distance of the cores, which the last line compares with
    // the radii itself. With them, it would answer 0 for any overlap, and a negative margin could
    // not be tested. Two circles of radius 0.5 touch at a margin of -0.001 when their centres are
    // at most 0.999 apart.
    b2DistanceInput input{.transformA = Transform(), .transformB = other.Transform(), .useRadii = false};
    input.proxyA.Set(&Shape(), 0);
    input.proxyB.Set(&other.Shape(), 0);
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    return output.distance <= Shape().m_radius + other.Shape().m_radius + margin;
}

bool MovingShape::Crosses(const MovingShape& other) const {
    // The poses are those of the step's end, and each shape may have been its step's length away
    // from there.
    if (!IsNear(other, _stepLength + other._stepLength)) return false;

    b2TOIInput input{.sweepA = Sweep(), .sweepB = other.Sweep(), .tMax = 1};
    input.proxyA.Set(&Shape(), 0);
    input.proxyB.Set(&other.Shape(), 0);
    b2TOIOutput output{};
    b2TimeOfImpact(&output, &input);
    // A touch at the very start belongs to the step before.
    return output.state == b2TOIOutput::e_touching && output.t > 0;
}

std::optional<MovingShape::Penetration> MovingShape::PenetrationInto(const MovingShape& other) const {
    if (!IsNear(other, 0)) return std::nullopt;

    // Box2D takes a box before a circle, and its normal points from the first shape to the second.
    const bool swapped = !_isRound && other._isRound;
    // Unswapped, the other shape goes first and the normal already points out of it towards this
    // one. A box against a circle must go first itself, so its normal is turned round at the end.
    const MovingShape& first = swapped ? *this : other;
    const MovingShape& second = swapped ? other : *this;
    b2Manifold local{};
    if (first._isRound) {
        b2CollideCircles(&local, &first._circle, first.Transform(), &second._circle, second.Transform());
    } else if (second._isRound) {
        b2CollidePolygonAndCircle(&local, &first._box, first.Transform(), &second._circle, second.Transform());
    } else {
        b2CollidePolygons(&local, &first._box, first.Transform(), &second._box, second.Transform());
    }
    if (local.pointCount == 0) return std::nullopt;

    b2WorldManifold world{};
    world.Initialize(&local, first.Transform(), first.Shape().m_radius, second.Transform(), second.Shape().m_radius);
    const Vector2 normal(world.normal.x, world.normal.y);
    // Only the first `pointCount` entries are filled. Overlap is negative, so the least is the
    // deepest: -0.03 and -0.01 give a depth of 0.03.
    const float separation = *std::min_element(world.separations, world.separations + local.pointCount);
    return Penetration{swapped ? -normal : normal, -separation};
}

void MovingShape::Resize(Vector2 size) {
    const Vector2 half = size / 2.0f;
    if (_isRound) {
        _extent = _circle.m_radius = std::max(half.x, half.y);
    } else {
        // Box2D adds a skin to every polygon.
        const Vector2 core = glm::max(half - b2_polygonRadius, b2_linearSlop);
        // With Box2D's default skin of 0.01, a half side of 0.5 gets a core of 0.49. A very thin
        // side keeps a core of `b2_linearSlop`, since a polygon needs some area.
        _box.SetAsBox(core.x, core.y);
        // A box with no width or height gets 0, which `IsNear` takes as meeting nothing, though
        // its core still has a size.
        _extent = half.x > 0 && half.y > 0 ? glm::length(core) + b2_polygonRadius : 0;
    }
}

bool MovingShape::IsNear(const MovingShape& other, float margin) const {
    const Vector2 apart = _pose.center - other._pose.center;
    const float limit = _extent + other._extent + margin;
    // Compares squares, which saves the root.
    return _extent > 0 && other._extent > 0 && glm::dot(apart, apart) <= limit * limit;
}

const b2Shape& MovingShape::Shape() const {
    if (_isRound) return _circle;
    return _box;
}

b2Transform MovingShape::Transform() const {
    return {ToBox2D(_pose.center), b2Rot(glm::radians(_pose.degrees))};
}

b2Sweep MovingShape::Sweep() const {
    // The end angle is this start plus the turn between the two poses. The pose's own degrees may
    // be a full turn away from the start's, and the sweep would then spin the shape round.
    const float start = NormalizeAngle(_stepStart.degrees);
    return {.localCenter = {0, 0},
            .c0 = ToBox2D(_stepStart.center),
            .c = ToBox2D(_pose.center),
            .a0 = glm::radians(start),
            .a = glm::radians(start + DeltaAngle(_stepStart.degrees, _pose.degrees)),
            .alpha0 = 0};
}

}  // namespace Platform
