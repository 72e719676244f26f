// A fish that shows a payment: it flies to the fish counter and is gone.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"
#include "platform/tween/curve.h"

namespace Purrbit {

class FishRewardMove final : public Component {
public:
    struct References {
        /// Flights per second.
        float speed;
        /// The fish counter, in the world.
        Vector3 point;
        /// Its scale along the flight, from 0 to 1.
        Curve fishScaleCurve;
    };

    explicit FishRewardMove(References references) : _scene(std::move(references)) {}

    /// Makes the flight three times.
    void StartMove(Vector3 from);
    /// Makes it once, from where `from` is now.
    void StartMoveNotCircle(const SceneObject& from);
    void StartMoveNotCircle(Vector3 from);

private:
    Routine Move(Vector3 from, int passes);

    References _scene;
};

}  // namespace Purrbit
