// Lines in space.
#pragma once

#include <optional>

#include "framework/core/quorvel.h"
#include "platform/runtime/math.h"

namespace Quorvel::Math3D {

/// None when the lines are skew or parallel, or their directions too short to tell.
std::optional<Vector3> LineLineIntersection(Vector3 point1, Vector3 direction1, Vector3 point2, Vector3 direction2);

}  // namespace Quorvel::Math3D
