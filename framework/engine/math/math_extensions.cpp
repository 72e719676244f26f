/*
 * Independent helpers that rotate vectors, intersect a ray with a plane, test a point against a
 * camera's viewport and draw random numbers.
 */
#include "framework/engine/math/math_extensions.h"

#include "framework/engine/math/geometry.h"
#include "platform/render/camera.h"
#include "platform/runtime/random.h"

namespace Quorvel::MathExtensions {

Vector2 GetRotated(Vector2 v, float degrees) {
    const float sin = std::sin(glm::radians(degrees));
    const float cos = std::cos(glm::radians(degrees));
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

std::optional<Vector3> Raycast(const Plane& plane, const Ray& ray) {
    const float approach = glm::dot(ray.direction, plane.normal);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::abs(approach) < std::numeric_limits<float>::epsilon()) return std::nullopt;

    // Solves dot(origin + direction * along, normal) + distance = 0. Normal (0, 1, 0), distance 0,
    // origin (0, 5, 0) and direction (0, -1, 0) give approach -1 and along 5, so the hit is (0, 0,
    // 0).
    const float along = -(glm::dot(ray.origin, plane.normal) + plane.distance) / approach;
    // An origin on the plane gives 0, which counts as no hit.
    return along > 0 ? std::optional(ray.origin + ray.direction * along) : std::nullopt;
}

bool PointInFrustum(const Camera& camera, Vector3 position) {
    const Vector3 p = camera.WorldToViewportPoint(position);
    return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1 && p.z > 0;
}

float GetRandom(Vector2 bounds) {
    return Random::Range(bounds.x, bounds.y);
}

int GetRandom(Vector2Int bounds) {
    return Random::Range(bounds.x, bounds.y);
}

}  // namespace Quorvel::MathExtensions
