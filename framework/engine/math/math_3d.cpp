#include "framework/engine/math/math_3d.h"

namespace Quorvel::Math3D {

std::optional<Vector3> LineLineIntersection(Vector3 point1, Vector3 direction1, Vector3 point2, Vector3 direction2) {
    constexpr float Tolerance = 0.0001f;

    const Vector3 between = point2 - point1;
    const Vector3 normal = glm::cross(direction1, direction2);
    const float normalSquared = glm::dot(normal, normal);
    const bool meet = std::abs(glm::dot(between, normal)) < Tolerance && normalSquared > Tolerance;
    if (!meet) return std::nullopt;
    return point1 + direction1 * (glm::dot(glm::cross(between, direction2), normal) / normalSquared);
}

}  // namespace Quorvel::Math3D
