// The way of a pick-up from where it was taken to its place on the main screen.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/routine.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

struct Flight {
    /// Half a second.
    static constexpr float UsualSpeed = 2;
    static constexpr float UsualTurn = 120;

    Vector3 start{0};
    Vector3 end{0};
    /// How far to the left of the end it heads at first.
    float lead = 0;
    /// Degrees by which it has turned at the end.
    float turn = 0;
    /// Flights per second.
    float speed = UsualSpeed;
    bool unscaled = false;

    /// `progress` goes from 0 to 1.
    Vector3 PositionAt(float progress) const;
};

Routine Fly(SceneObject& object, Flight flight);

}  // namespace Purrbit
