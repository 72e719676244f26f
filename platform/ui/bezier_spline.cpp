/*
 * Evaluates a chain of cubic curves between neighbouring knots, and searches it by sampling.
 * `PointAt` picks the piece and mixes its four control points in the object's space before going
 * to the world. `FindNearestPoint` joins such samples with straight segments, so its result lies
 * on those chords and may be slightly off the curve.
 */
#include "platform/ui/bezier_spline.h"

#include "platform/runtime/errors.h"
#include "platform/scene/scene_object.h"

namespace Platform {
namespace {

Vector3 NearestOnSegment(Vector3 from, Vector3 to, Vector3 point) {
    const Vector3 way = to - from;
    const float lengthSquared = glm::dot(way, way);
    // The quotient is the point's share of the way: from (0,0) to (4,0), the point (1,3) gives 4 /
    // 16 = 0.25, hence (1,0). Two equal ends would divide by zero.
    return lengthSquared > 0 ? Lerp(from, to, glm::dot(point - from, way) / lengthSquared) : from;
}

}  // namespace

BezierSpline::BezierSpline(std::vector<Knot> knots) : _knots(std::move(knots)) {
    // `PointAt` subtracts 2 from the unsigned size, which would wrap around for fewer knots.
    if (_knots.size() < 2) throw ArgumentError("A spline needs at least two knots.");
}

Vector3 BezierSpline::PointAt(float t) const {
    const float along = Clamp01(t) * static_cast<float>(_knots.size() - 1);
    // At t = 1 with three knots `along` is 2, but the last piece is 1. The limit keeps `piece + 1`
    // in range, and u becomes 1, which gives the last knot.
    const size_t piece = std::min(static_cast<size_t>(along), _knots.size() - 2);
    const Knot& from = _knots[piece];
    const Knot& to = _knots[piece + 1];

    const float u = along - static_cast<float>(piece);
    const float v = 1 - u;
    const Vector2 point = v * v * v * from.position + 3 * v * v * u * (from.position + from.handle) +
                          3 * v * u * u * (to.position - to.handle) + u * u * u * to.position;
    return Object().TransformPoint({point, 0});
}

Vector3 BezierSpline::FindNearestPoint(Vector3 point, int accuracy) const {
    Vector3 from = PointAt(0);
    Vector3 nearest = from;
    for (int step = 1; step <= accuracy; ++step) {
        const Vector3 to = PointAt(static_cast<float>(step) / static_cast<float>(accuracy));
        const Vector3 candidate = NearestOnSegment(std::exchange(from, to), to, point);
        if (glm::distance(candidate, point) < glm::distance(nearest, point)) nearest = candidate;
    }
    return nearest;
}

}  // namespace Platform
