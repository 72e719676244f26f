// Values of three-dimensional geometry, which the flat engine itself has no use for.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "framework/core/quorvel.h"
#include "platform/runtime/math.h"

namespace Quorvel {

using Quaternion = glm::quat;

/// Turns about z, then about x, then about y, each by that many degrees.
Quaternion FromEulerAngles(Vector3 degrees);
/// Each in [0, 360). Where x is a quarter turn, so that y and z turn about one axis, z is 0.
Vector3 ToEulerAngles(Quaternion rotation);

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
};

/// The points p for which dot(normal, p) + distance is 0.
struct Plane {
    Vector3 normal{0, 0, 1};
    float distance = 0;
};

}  // namespace Quorvel
