/*
 * Breaks each shape into straight segments and adds them to the engine's `DebugLines`. Curves take
 * their points from `ArcPoints`, and `DrawPath` joins the neighbours. Every segment ends in
 * `DrawLine`, the one place that applies the gizmo matrix, so the other functions work in the
 * caller's coordinates.
 */
#include "framework/engine/debugging/debug_3d.h"

#include <vector>

#include "platform/render/debug_lines.h"
#include "platform/runtime/engine.h"

namespace Quorvel::Debug3D {
namespace {

constexpr int FewestSides = 3;
constexpr float FullTurn = 360;
constexpr float FlatHeight = 0.0001f;
constexpr Vector3 Right{1, 0, 0}, Up{0, 1, 0}, Forward{0, 0, 1};

using Points = std::vector<Vector3>;

// Leaves out the point at `to`: 0 to 360 in 4 sides gives 0, 90, 180 and 270 degrees, since 360
// would repeat the first. The axes are not normalized, so their length scales the radius.
Points ArcPoints(Vector3 center, Vector3 axisX, Vector3 axisY, float radius, float from, float to, int sides) {
    Points points;
    if (sides < FewestSides || from >= to) return points;
    for (int side = 0; side < sides; ++side) {
        const float angle = glm::radians(Lerp(from, to, static_cast<float>(side) / static_cast<float>(sides)));
        points.push_back(center + (axisX * std::cos(angle) + axisY * std::sin(angle)) * radius);
    }
    return points;
}

void DrawLine(Vector3 from, Vector3 to, Color color) {
    DebugLines& lines = Engine::Instance<DebugLines>();
    // The fourth component of 1 lets the matrix move the point as well as turn and scale it.
    lines.Add(lines.gizmoMatrix * Vector4(from, 1), lines.gizmoMatrix * Vector4(to, 1), color);
}

void DrawPath(const Points& points, Color color) {
    for (size_t i = 1; i < points.size(); ++i) DrawLine(points[i - 1], points[i], color);
}

}  // namespace

void DrawCircle(Vector3 center, Vector3 axisX, Vector3 axisY, float radius, int sides, Color color) {
    const Points ring = ArcPoints(center, axisX, axisY, radius, 0, FullTurn, sides);
    DrawPath(ring, color);
    if (!ring.empty()) DrawLine(ring.back(), ring.front(), color);
}

void DrawCircleXZ(Vector2 center, float radius, int sides, Color color) {
    DrawCircle({center.x, 0, center.y}, Right, Forward, radius, sides, color);
}

void DrawArc(Vector3 center, Vector3 axisX, Vector3 axisY, float radius, float fromDegrees, float toDegrees, int sides,
             Color color) {
    // From 0 to 90 degrees in 3 sides, the points lie at 0, 30 and 60, which makes two segments.
    DrawPath(ArcPoints(center, axisX, axisY, radius, fromDegrees, toDegrees, sides), color);
}

void DrawArcXZ(Vector2 center, float radius, float fromDegrees, float toDegrees, int sides, Color color) {
    DrawArc({center.x, 0, center.y}, Right, Forward, radius, fromDegrees, toDegrees, sides, color);
}

void DrawCylinder(Vector3 center, Vector3 axisX, Vector3 axisZ, float radius, float height, int sides, Color color) {
    DrawCircle(center, axisX, axisZ, radius, sides, color);
    // An upper circle at this height would fall onto the lower one, so the base alone is drawn.
    if (std::abs(height) <= FlatHeight) return;

    // The order of the factors sets the direction: Forward × Right is Up, so a positive height
    // rises and a negative one goes down.
    const Vector3 rise = glm::cross(axisZ, axisX) * height;
    DrawCircle(center + rise, axisX, axisZ, radius, sides, color);
    for (const Vector3& foot : ArcPoints(center, axisX, axisZ, radius, 0, FullTurn, sides)) {
        DrawLine(foot, foot + rise, color);
    }
}

void DrawPoint(Vector3 position, Color color, float size) {
    for (const Vector3& axis : {Forward, -Up, Right})
        DrawLine(position - axis * size / 2.0f, position + axis * size / 2.0f, color);
}

}  // namespace Quorvel::Debug3D
