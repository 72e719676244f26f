/*
 * Computes a bent path between two points, and runs an object along it frame by frame.
 */
#include "game/play/pickups/flight.h"

#include "platform/runtime/time.h"

namespace Purrbit {

Vector3 Flight::PositionAt(float progress) const {
    const float x = LerpUnclamped(end.x - lead, end.x, progress);
    // The target slides too, so the sideways offset is -lead * t * (1 - t): a lead of 8 gives 2
    // units left half way, and none at either end.
    return LerpUnclamped(start, Vector3(x, end.y, end.z), progress);
}

Routine Fly(SceneObject& object, Flight flight) {
    for (float t = 0; t < 1; t += (flight.unscaled ? Time::UnscaledDelta() : Time::Delta()) * flight.speed) {
        object.SetPosition(flight.PositionAt(t));
        object.SetRotation(LerpUnclamped(0.0f, flight.turn, t));
        co_yield Wait::Frame();
    }
}

}  // namespace Purrbit
