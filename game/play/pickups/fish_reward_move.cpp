/*
 * Flies one fish to the counter along a curved path while a curve sets its size, then destroys it.
 * Both public starts run the same routine and differ only in how many passes it makes.
 */
#include "game/play/pickups/fish_reward_move.h"

#include "framework/engine/routines/routine_extensions.h"
#include "game/play/pickups/flight.h"
#include "platform/runtime/random.h"
#include "platform/runtime/time.h"

namespace Purrbit {
namespace {

/// How far to the left of the counter a pass heads at first, in whole units: a negative lead swings right.
constexpr int LeastLead = -5;
// The range passed to the random call ends at this plus one, so leads run from -5 to 4.
constexpr int MostLead = 4;
constexpr int Passes = 3;

}  // namespace

void FishRewardMove::StartMove(Vector3 from) {
    RoutineExtensions::StartThrowingRoutine(*this, Move(from, Passes));
}

void FishRewardMove::StartMoveNotCircle(const SceneObject& from) {
    StartMoveNotCircle(from.Position());
}

void FishRewardMove::StartMoveNotCircle(Vector3 from) {
    RoutineExtensions::StartThrowingRoutine(*this, Move(from, 1));
}

Routine FishRewardMove::Move(Vector3 from, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass begins again at the same start with a freshly drawn lead, so repeated flights
        // bend differently.
        const Flight flight{
            .start = from,
            .end = _scene.point,
            .lead = static_cast<float>(Random::Range(LeastLead, MostLead + 1)),
        };
        // Steps by the scene's speed; the flight's own speed stays unused. At speed 2 a pass takes
        // half a second of scaled time.
        for (float t = 0; t < 1; t += Time::Delta() * _scene.speed) {
            const float scale = _scene.fishScaleCurve.Evaluate(t);
            Object().SetLocalScale({scale, scale, 1});
            Object().SetPosition(flight.PositionAt(t));
            co_yield Wait::Frame();
        }
    }
    Object().Destroy();
}

}  // namespace Purrbit
