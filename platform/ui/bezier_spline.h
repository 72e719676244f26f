// A smooth line through knots that move with the object.
#pragma once

#include <vector>

#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Platform {

class BezierSpline final : public Component {
public:
    struct Knot {
        /// In the object's space.
        Vector2 position{0, 0};
        /// From the knot to the control point after it; the one before it lies opposite.
        Vector2 handle{0, 0};
    };

    /// Raises `ArgumentError` for fewer than two knots.
    explicit BezierSpline(std::vector<Knot> knots);

    const std::vector<Knot>& Knots() const { return _knots; }

    /// In the world. `t` is clamped to [0, 1], of which each piece between two knots has an equal share.
    Vector3 PointAt(float t) const;
    /// The world point of the line that is nearest to `point`, taking the line as `accuracy` straight pieces.
    Vector3 FindNearestPoint(Vector3 point, int accuracy = 100) const;

private:
    std::vector<Knot> _knots;
};

}  // namespace Platform
