/*
 * Sends one reward fish along an arc by moving it outwards while the component's own object turns,
 * then raises `TouchReward` and destroys that object. `FishMove` picks the height and the final
 * angle from the side and the index.
 */
#include "game/play/pickups/fish_reward.h"

#include <algorithm>

#include "framework/engine/routines/routine_extensions.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {
namespace {

constexpr float JumpSeconds = 1;
/// Above the planet's centre, where the fish starts.
constexpr float StartHeight = 3.5f;

struct Jump {
    float height;
    float degrees;
};

/// The three fish of a reward jump apart: to either side, and straight over.
Jump JumpOf(bool left, int index) {
    switch (index) {
        case 0: return {4, left ? 145.0f : 210.0f};
        case 1: return {4.5f, 180};
        case 2: return {4, left ? 210.0f : 145.0f};
        default: return {4, 145};
    }
}

}  // namespace

void FishReward::FishMove(bool left, int index) {
    float side = 1;
    if (!left) {
        _fishTransform.SetLocalScale({-1, 1, 1});
        side = -1;
    }
    const Jump jump = JumpOf(left, index);
    // The sign makes the right side turn the other way: index 0 ends at 145 degrees on the left
    // and at -210 on the right.
    RoutineExtensions::StartThrowingRoutine(*this, Move(jump.height, side * jump.degrees));
}

Routine FishReward::Move(float height, float degrees) {
    const float startDegrees = Object().Rotation();
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        // The cap makes the last step land exactly on the target: 1.2 seconds elapsed still gives
        // 1.
        const float progress = std::min(elapsed / JumpSeconds, 1.0f);
        _fishTransform.SetLocalPosition(LerpUnclamped(Vector3(0, StartHeight, 0), Vector3(0, height, 0), progress));
        Object().SetRotation(LerpUnclamped(startDegrees, degrees, progress));
        if (progress >= 1) break;
        co_yield Wait::Frame();
    }
    TouchReward.Raise();
    Object().Destroy();
}

}  // namespace Purrbit
