#include "game/play/control/check_point_controller.h"

#include <memory>

#include "game/play/control/game_control.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/transform_tweens.h"

namespace Purrbit {
namespace {

// Degrees about the planet's centre for a level that runs forward; a backward one takes their negatives.
constexpr float ShownAngle = 25;
constexpr float TurnedAwayAngle = 125;
constexpr float FullAnimationEndAngle = 140;
/// Below the planet, whatever the direction.
constexpr float RestAngle = -50;
constexpr float TurnAwaySeconds = 2;
constexpr float StandSeconds = 2;
constexpr float FullTurnSeconds = 1.5f;

}  // namespace

CheckPointController::CheckPointController(References references) : _scene(references) {
    Hide();
}

float CheckPointController::Direction() const {
    if (!_gameControl) return 1;
    _gameControl->SetSpeed();
    return _gameControl->Direction();
}

void CheckPointController::SpawnCheckPoint() {
    // A flag that was turning away would hide this one at its end.
    _turnAway.Kill();
    _scene.checkPointParentTransform.SetLocalRotation(ShownAngle * Direction());
    _scene.spriteRenderer.SetEnabled(true);
}

void CheckPointController::CheckPointOffBeforeLevel() {
    _turnAway.Kill();
    _turnAway = Tweens::LocalRotate(_scene.checkPointParentTransform, TurnedAwayAngle * Direction(), TurnAwaySeconds)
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
    // A second run of the animation would otherwise race the first for the flag.
    _fullAnimation.Stop();
    _fullAnimation = StartRoutine(FullAnimation());
}

Routine CheckPointController::FullAnimation() {
    const float direction = Direction();
    const float start = ShownAngle * direction;
    _scene.spriteRenderer.SetEnabled(true);
    _scene.checkPointParentTransform.SetLocalRotation(start);
    co_yield Wait::Seconds(StandSeconds);

    _turnAway.Kill();
    const auto completed = std::make_shared<bool>(false);
    _turnAway = Tweens::LocalRotate(_scene.checkPointParentTransform, FullAnimationEndAngle * direction,
                                    FullTurnSeconds, RotateMode::FullTurns)
                    .From(start)
                    .SetEase(Ease::Linear)
                    .OnComplete([completed] { *completed = true; });
    co_yield Wait(_turnAway);
    // Another turn of the flag has taken over: it is not this animation's to hide, nor to end.
    if (!*completed) co_return;
    if (_noMenu) AnimEnd.Raise();
    Hide();
}

void CheckPointController::Hide() {
    _scene.spriteRenderer.SetEnabled(false);
    _scene.checkPointParentTransform.SetLocalRotation(RestAngle);
}

}  // namespace Purrbit
