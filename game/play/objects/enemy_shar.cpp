/*
 * Grows the ball in a routine that `SC` restarts, sliding it towards its final height as its scale
 * rises from zero.
 */
#include "game/play/objects/enemy_shar.h"

#include "framework/engine/routines/routine_extensions.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {
namespace {

constexpr float GrowthSeconds = 3;
constexpr Vector3 GrownPosition{0, EnemyShar::GrownHeight, 0};
constexpr Vector3 GrownSize{EnemyShar::GrownScale, EnemyShar::GrownScale, 0};

}  // namespace

void EnemyShar::SC() {
    // A growth started again replaces the one under way.
    StopAllRoutines();
    RoutineExtensions::StartThrowingRoutine(*this, Grow());
}

Routine EnemyShar::Grow() {
    // Read anew at each start, so a restarted growth moves on from where the ball stands, while
    // the scale begins at zero again.
    const Vector3 start = _transform.LocalPosition();
    for (float t = 0; t < 1; t += Time::Delta() / GrowthSeconds) {
        _transform.SetLocalPosition(LerpUnclamped(start, GrownPosition, t));
        _transform.SetLocalScale(LerpUnclamped(Vector3(0), GrownSize, t));
        co_yield Wait::Frame();
    }
}

}  // namespace Purrbit
