#include "game/play/scenery/cloud_component.h"

#include "platform/runtime/random.h"
#include "platform/tween/transform_tweens.h"

namespace Purrbit {
namespace {

/// How far to either side a cloud turns round.
constexpr float Reach = 12;
/// In seconds.
constexpr int ShortestLeg = 10;
constexpr int LongestLeg = 19;

}  // namespace

void CloudComponent::StartMove() {
    const auto seconds = static_cast<float>(Random::Range(ShortestLeg, LongestLeg + 1));
    const Vector3 position = Object().Position();
    const Vector3 target{position.x > 0 ? -Reach : Reach, position.y, 0};
    _drift = Tweens::Move(Object(), target, seconds).SetEase(Ease::Linear).OnComplete(this, &CloudComponent::StartMove);
}

}  // namespace Purrbit
