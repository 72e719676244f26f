/*
 * Records where an object has been and draws the path as a ribbon of triangles. LateUpdate ages
 * the points, drops the expired ones and adds the object's position at the front, so the deque
 * runs from newest to oldest. Positions are stored in the ground's space and turned back to world
 * space for each drawing, which lets the ribbon move with the ground.
 */
#include "platform/render/trail_renderer.h"

#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Platform {
namespace {

/// In world units. Closer points would give the ribbon no steady direction.
constexpr float ShortestStep = 0.02f;

/// The unit vector across a direction; zero where the ribbon doubles back on itself.
Vector2 Across(Vector2 direction) {
    const float length = glm::length(direction);
    // The zero case avoids a division by zero; the ribbon narrows to nothing at that point.
    return length > 0 ? Vector2(-direction.y, direction.x) / length : Vector2(0);
}

}  // namespace

void TrailRenderer::SetGround(Handle<SceneObject> ground) {
    _ground = std::move(ground);
    // The stored positions belong to the old ground's space and would jump if read in the new
    // one's.
    Clear();
}

void TrailRenderer::LateUpdate() {
    for (Point& point : _points) point.age += Time::Delta();
    while (!_points.empty() && _points.back().age >= _duration) _points.pop_back();

    const Matrix groundToWorld = GroundToWorld();
    const Vector2 head(Object().Position());
    // The distance is measured in world space, so a scaled ground does not change the spacing. An
    // object at rest adds nothing once it has a point, and its ribbon shrinks as points expire.
    if (_points.empty() ||
        glm::distance(TransformPoint(groundToWorld, _points.front().position), head) >= ShortestStep) {
        _points.push_front({InverseTransformPoint(groundToWorld, head)});
    }
}

void TrailRenderer::Draw(Painter& painter) {
    const int count = PointCount();
    // A ribbon needs two points, and the age is divided by the duration below.
    if (count < 2 || _duration <= 0) return;
    const Matrix groundToWorld = GroundToWorld();
    const auto positionAt = [&](int i) {
        // Clamping lets the first and last points use themselves as the missing neighbour, so
        // their direction comes from one segment.
        return TransformPoint(groundToWorld, _points[std::clamp(i, 0, count - 1)].position);
    };

    _mesh.Clear();
    for (int i = 0; i < count; ++i) {
        // With a duration of 0.3, a point aged 0.15 lies at 0.5, halfway along both the gradient
        // and the width curve.
        const float along = _points[i].age / _duration;
        const float width = _widths.Evaluate(along) * _widthMultiplier;
        const Vector2 side = Across(positionAt(i + 1) - positionAt(i - 1)) * (width / 2);
        const Color32 color = ToColor32(_colors.Evaluate(along));
        const uint32_t left = _mesh.AddVertex({positionAt(i) + side, {along, 1}, color});
        const uint32_t right = _mesh.AddVertex({positionAt(i) - side, {along, 0}, color});
        if (i == 0) continue;
        // Each point adds two vertices, so the previous pair lies two indices back. Point 1 adds
        // vertices 2 and 3 and makes the triangles 0, 1, 2 and 2, 1, 3.
        _mesh.AddTriangle(left - 2, right - 2, left);
        _mesh.AddTriangle(left, right - 2, right);
    }
    // The vertices are already in world space, hence the identity matrix.
    painter.Draw(_mesh, Matrix(1), {.material = SharedMaterial().get()});
}

Matrix TrailRenderer::GroundToWorld() const {
    return _ground ? _ground->LocalToWorld() : Matrix(1);
}

}  // namespace Platform
