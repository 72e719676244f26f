#include "game/play/control/check_point_controller.h"

#include <memory>

#include "game/play/control/game_control.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/transform_tweens.h"

namespace Purrbit {
namespace {

// Degrees about the planet's centre for a level that runs forward; a backward one takes their negatives.
constexpr float Standing = 25;
constexpr float TurnedAway = 125;
constexpr float FullAnimationEnd = 140;
/// The same for both directions: out of sight below the planet's edge.
constexpr float Resting = -50;

constexpr float TurnAwaySeconds = 2;
constexpr float FullAnimationWait = 2;
constexpr float FullAnimationTurnSeconds = 1.5f;

}  // namespace

float CheckPointController::Direction() const {
    if (!_gameControl) return 1;
    _gameControl->SetSpeed();
    return _gameControl->Direction();
}

void CheckPointController::SpawnCheckPoint() {
    // A turn still under way would hide the flag that is meant to stand.
    _turnAway.Kill();
    _scene.checkPointParentTransform.SetLocalRotation(Standing * Direction());
    _scene.spriteRenderer.SetEnabled(true);
}

void CheckPointController::CheckPointOffBeforeLevel() {
    _turnAway.Kill();
    _turnAway = Tweens::LocalRotate(_scene.checkPointParentTransform, TurnedAway * Direction(), TurnAwaySeconds)
                    .SetEase(Ease::Linear)
                    .OnComplete(this, &CheckPointController::Hide);
}

void CheckPointController::StopAll() {
    _noMenu = false;
    _fullAnimation.Stop();
    _turnAway.Kill();
    Hide();
}

void CheckPointController::TestFullAnimation() {
    _noMenu = true;
    _fullAnimation.Stop();
    _fullAnimation = StartRoutine(FullAnimation());
}

Routine CheckPointController::FullAnimation() {
    const float direction = Direction();
    _scene.spriteRenderer.SetEnabled(true);
    _scene.checkPointParentTransform.SetLocalRotation(Standing * direction);
    co_yield Wait::Seconds(FullAnimationWait);

    _turnAway.Kill();
    const auto completed = std::make_shared<bool>(false);
    _turnAway = Tweens::LocalRotate(_scene.checkPointParentTransform, FullAnimationEnd * direction,
                                    FullAnimationTurnSeconds, RotateMode::FullTurns)
                    .From(Standing * direction)
                    .SetEase(Ease::Linear)
                    .OnComplete([completed] { *completed = true; });
    co_yield Wait(_turnAway);
    // Another turn of the flag has taken over.
    if (!*completed) co_return;
    if (_noMenu) AnimEnd.Raise();
    Hide();
}

void CheckPointController::Hide() {
    _scene.spriteRenderer.SetEnabled(false);
    _scene.checkPointParentTransform.SetLocalRotation(Resting);
}

}  // namespace Purrbit
