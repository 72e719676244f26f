#include "framework/engine/math/geometry.h"

namespace Quorvel {

Quaternion FromEulerAngles(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 ToEulerAngles(Quaternion rotation) {
    // Below this cosine of x, rounding decides how the turn is shared between y and z.
    constexpr double GimbalLock = 1e-4;

    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double cosX = std::hypot(m[2].x, m[2].z);
    const double x = std::atan2(-m[2].y, cosX);
    const glm::dvec3 radians = cosX < GimbalLock
                                   ? glm::dvec3(x, std::atan2(-m[0].z, m[0].x), 0)
                                   : glm::dvec3(x, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));

    // Adding zero turns a negative zero into a plain one.
    const Vector3 degrees = Vector3(glm::degrees(radians)) + 0.0f;
    return {NormalizeAngle(degrees.x), NormalizeAngle(degrees.y), NormalizeAngle(degrees.z)};
}

}  // namespace Quorvel
