/*
 * Slides the planets sideways between levels, forward with a hop of the cat or back to an earlier
 * place, and then starts the level. PlanetMove clears the level and starts the routine, which
 * waits for the landing, switches the cat's physics off and moves the planet and its duplicate
 * together. EndSlide puts everything back in its resting place and switches the physics on again.
 * At a new checkpoint, marked by _savePoint, a pause with its own screen and perhaps an
 * advertisement comes before the next level.
 */
#include "framework/ui/screens/i_screen_manager.h"
#include "game/play/audio/audio_manager.h"
#include "game/play/control/check_point_controller.h"
#include "game/play/control/game_control.h"
#include "game/play/scenery/parallax_controller.h"
#include "game/play/state/run_state_controller.h"
#include "game/screens/checkpoint/checkpoint_screen.h"
#include "game/screens/main/main_screen.h"
#include "game/services/adverts/advertisement_manager.h"
#include "game/services/adverts/advertisement_manager_extensions.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/log.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {
namespace {

/// How far the planets travel, and where the spare one waits off screen.
constexpr float SlideDistance = 20.15f;
constexpr Vector3 DuplicateParking{11.15f, 0, 0};
constexpr float FlagTilt = 25;
/// The slide and the hop both take half a second.
constexpr float ProgressPerSecond = 2;
/// Of the hop, when the cat begins to land.
constexpr float HopLandingTime = 0.8f;
constexpr float CheckPointPauseSeconds = 4;

// Squaring the progress makes the move start slowly and speed up. From 0 to -20.15, half the time
// covers a quarter of the way, about -5.04.
Vector3 AlongX(float from, float to, float progress) {
    const float eased = progress * progress;
    return {from + (to - from) * eased, 0, 0};
}

}  // namespace

void GameControl::PlanetMove(bool leftSide) {
    _runState->SetCurrentState(RunStateType::WaitMove);
    // The level's objects go at once, though the slide itself may still wait for the landing, so
    // the cat meets none of them on its way down.
    ClearLevel();
    SetLevelDisplayActive(false);
    StartRoutine(PlanetMoveCor(leftSide));
}

Routine GameControl::PlanetMoveCor(bool leftSide) {
    co_yield Wait::While([this] { return _isFly; });
    // From here scripts place the cat. With physics on, gravity would work against the hop;
    // EndSlide switches it on again.
    _scene.characterRigidbody.SetSimulated(false);
    // The duplicate takes the planet's sprite as the slide begins, so that it can come in as the
    // planet leaves.
    _scene.planetDublecateSpriteRenderer.SetSprite(_scene.planetSpriteRenderer.GetSprite());
    if (!leftSide) {
        StartRoutine(CharacterMover());
        _audio->PlayNextPlanetAudio();
    }
    _parallax->StartCor(leftSide);
    if (!leftSide) _scene.catVisibleTransform.SetLocalScale(Vector3(1));

    if (leftSide) {
        co_yield SlideBack();
    } else {
        co_yield SlideForward();
    }
    EndSlide(leftSide);
}

Routine GameControl::SlideBack() {
    if (!_returnNoZeroLevel) co_yield ShowCheckPoint();
    // The cat rides on the leaving planet for the first half and on the arriving duplicate for the
    // rest.
    Cat().SetParent(&_scene.planetTransform);

    bool handedOver = false;
    // The progress grows by twice the frame time: at 60 frames a second it gains 1/30 a frame and
    // ends after about 30 frames. The loop stops before it places anything at exactly 1, so
    // EndSlide sets the final positions.
    for (float progress = 0; progress < 1; progress += ProgressPerSecond * Time::Delta()) {
        // The flag makes the change of parent happen once, on the first frame at or past the
        // middle.
        if (progress >= 0.5f && !handedOver) {
            handedOver = true;
            SetStandardScale();
            Cat().SetParent(&_scene.planetDublicateTransform);
        }
        if (!_returnNoZeroLevel) _scene.transformCheck.SetLocalPosition(AlongX(-SlideDistance, 0, progress));
        PlacePlanets(1, progress);
        co_yield Wait::Frame();
    }
}

Routine GameControl::SlideForward() {
    if (_savePoint) co_yield ShowCheckPoint();
    for (float progress = 0; progress < 1; progress += ProgressPerSecond * Time::Delta()) {
        if (_savePoint) {
            // The new checkpoint's flag comes in with the new planet.
            _scene.transformCheck.SetLocalPosition(AlongX(SlideDistance, 0, progress));
        } else if (!_returnNoZeroLevel) {
            // The old flag leaves together with the old planet.
            _scene.transformCheck.SetLocalPosition(AlongX(0, -SlideDistance, progress));
        }
        PlacePlanets(-1, progress);
        co_yield Wait::Frame();
    }
}

Routine GameControl::ShowCheckPoint() {
    _scene.spCheckPoint.SetEnabled(true);
    SetSpeed();
    _scene.transformCheck.SetLocalRotation(Direction() * FlagTilt);
    co_return;
}

void GameControl::PlacePlanets(float side, float progress) {
    _scene.planetTransform.SetLocalPosition(AlongX(0, side * SlideDistance, progress));
    _scene.planetDublicateTransform.SetLocalPosition(AlongX(-side * SlideDistance, 0, progress));
}

void GameControl::EndSlide(bool leftSide) {
    if (leftSide) {
        _scene.transformCheck.SetLocalPosition(Vector3(0));
        _scene.checkPointController.CheckPointOffBeforeLevel();
    } else if (_savePoint) {
        _scene.transformCheck.SetLocalPosition(Vector3(0));
    } else {
        _scene.spCheckPoint.SetEnabled(false);
        // Without a new checkpoint the flag is hidden and waits one slide's distance to the left.
        _scene.transformCheck.SetLocalPosition(Vector3(-SlideDistance, 0, 0));
    }
    _parallax->SetMove(false);

    // The slide may have left the cat under the duplicate, which is about to be parked, so it
    // returns to its own parent first.
    Cat().SetParent(&_scene.headChar, Keep::LocalPlacement);
    Cat().SetLocalPosition(Vector3(0));
    // The planet jumps back to the middle as the duplicate goes off screen, which makes both ready
    // for the next slide.
    _scene.planetTransform.SetLocalPosition(Vector3(0));
    _scene.planetDublicateTransform.SetLocalPosition(DuplicateParking);
    _scene.characterRigidbody.SetSimulated(true);

    _runState->SetBeforeState();
    SetLevelDisplayActive(true);
    UpdateLevelText();
    SetSpeed();
    FaceLevel();
    NewRestartLevel();
}

void GameControl::NewRestartLevel() {
    if (!_savePoint) {
        RestartLevel();
        return;
    }
    _runState->SetCurrentState(RunStateType::WaitDeathChoice);
    StartRoutine(CheckPointPause());
}

Routine GameControl::CheckPointPause() {
    _screens->ShowAsync<CheckpointScreen>().Forget();
    _scene.animator.SetTrigger("Happy");
    // Real seconds, so the pause doesn't depend on the speed of game time.
    co_yield Wait::RealSeconds(CheckPointPauseSeconds);

    _screens->HideAsync<CheckpointScreen>().Forget();
    _screens->HideAsync<MainScreen>().Forget();
    _scene.checkPointController.CheckPointOffBeforeLevel();
    // Cleared only now, because the slide, its end and NewRestartLevel all read it.
    _savePoint = false;
    // The next level follows in each case: after an advertisement, whatever its result, or
    // directly when none can be shown.
    const auto resume = [this](bool) { ResumeAfterCheckPointAsync().Forget(); };
    if (_adverts->CanShowInterstitial()) {
        AdvertisementManagerExtensions::ShowInterstitial(*_adverts, resume);
    } else {
        resume(false);
    }
}

Task<> GameControl::ResumeAfterCheckPointAsync() {
    // Whatever becomes of the main screen, the next level starts: nothing else would leave the checkpoint's pause.
    try {
        co_await _screens->ShowAsync<MainScreen>();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    RestartLevel();
}

Routine GameControl::CharacterMover() {
    _scene.catVisibleTransform.SetLocalScale(Vector3(1));
    _scene.animator.SetTrigger("SpeedBoost");

    SceneObject& cat = Cat();
    // The height of the hop is added to the starting y, not to the current one, so that the frames
    // don't add up.
    const Vector3 start = cat.Position();
    const float length = _scene.jumpCurve.Duration();
    bool landing = false;
    // Time on the curve runs at double speed: a curve of length 1 takes half a second, and the
    // landing animation begins after about 0.4 s.
    for (float time = 0; time < length; time += ProgressPerSecond * Time::Delta()) {
        const Vector3 now = cat.Position();
        cat.SetPosition({now.x, start.y + _scene.jumpCurve.Evaluate(time), now.z});
        if (time > HopLandingTime && !std::exchange(landing, true)) _scene.animator.SetTrigger("JumpEnd");
        co_yield Wait::Frame();
    }
    // The loop ends before the curve's last point, so the cat is put back exactly where it
    // started.
    cat.SetPosition(start);
}

}  // namespace Purrbit
