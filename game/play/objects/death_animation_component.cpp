#include "game/play/objects/death_animation_component.h"

#include "framework/engine/routines/routine_extensions.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {
namespace {

/// In real time, so that the effect goes also while the game stands still.
constexpr float Lifetime = 0.3f;

}  // namespace

void DeathAnimationComponent::OnEnable() {
    RoutineExtensions::StartThrowingRoutine(*this, Play());
}

Routine DeathAnimationComponent::Play() {
    _animator.SetTrigger("Death");
    co_yield Wait::RealSeconds(Lifetime);
    Object().Destroy();
}

}  // namespace Purrbit
