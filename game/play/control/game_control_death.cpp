/*
 * Takes the cat from a deadly contact to a revival, a restart or the menu. Death leaves Play and
 * starts an animation, whose end brings CheckDeath to offer either a revival or the restart
 * button. RevivalBuyFish and a finished advertisement restore the cat where it fell, while
 * SkipRevival and an unfinished one slide back to the checkpoint. Two flags tie the steps
 * together: _death turns away a second death, and _standartScale tells whether the cat's look
 * still has to be restored.
 */
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/ui/screens/i_screen_manager.h"
#include "game/play/audio/audio_manager.h"
#include "game/play/cat/cat_jump_and_death.h"
#include "game/play/control/check_point_controller.h"
#include "game/play/control/game_control.h"
#include "game/play/definitions/enemys_names.h"
#include "game/play/menu/open_menu_controller.h"
#include "game/play/model/i_run_game_model.h"
#include "game/play/planets/buy_planet_controller.h"
#include "game/play/scenery/parallax_controller.h"
#include "game/play/state/run_state_controller.h"
#include "game/screens/countdown/countdown_screen.h"
#include "game/services/adverts/ads_reward_type.h"
#include "game/services/analytics/analytic_events.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/transform_tweens.h"

namespace Purrbit {
namespace {

constexpr float PuffInSeconds = 0.25f;

}  // namespace

void GameControl::Death(SceneObject& killer, EnemysNames kind) {
    // One death a life; and a level that is won cannot be lost any more.
    if (_death || _levelWon) return;
    _death = true;

    _model->ReportDeath();
    _planetBost.Stop();
    // Leaving Play is what halts the planet, since Update turns it in that state alone; the speed
    // itself is kept.
    _runState->SetCurrentState(RunStateType::WaitDeathChoice);
    _parallax->SetMove(false);
    CloseTutorial();
    _profile->Save();

    _isFly = false;
    _scene.characterRigidbody.SetVerticalVelocity(0);
    _scene.animator.SetTrigger("Idle");
    // RestoreCat does nothing while this is true, so it has to be cleared before a revival can
    // work.
    _standartScale = false;
    PlayDeathAnimation(killer, kind);
}

void GameControl::PlayDeathAnimation(SceneObject& killer, EnemysNames kind) {
    CatJumpAndDeath& animations = _scene.catJumpAndDeath;
    // The first three animations need just the place of the killer, the next two the killer
    // itself. Any other kind counts as a fall.
    switch (kind) {
        case EnemysNames::Saw: animations.SawDeath(killer.Position()); break;
        case EnemysNames::AngryBush: animations.KustDeath(killer.Position()); break;
        case EnemysNames::Trap: animations.TrapDeath(killer.Position()); break;
        case EnemysNames::AngryGhost: animations.Ghost(killer); break;
        case EnemysNames::ZombieHand: animations.ZombieHand(killer); break;
        default:
            _audio->PlayFallSound();
            animations.LoseJump();
            break;
    }
}

void GameControl::CheckDeath() {
    _scene.meshRendererCat.SetEnabled(false);
    _scene.animator.SetTrigger("Idle");
    ClearLevel();
    // Ends this component's routines, the spawning among them, before the choice is offered.
    StopAllRoutines();

    const int level = _model->CurrentLevel();
    // Levels 1, 6 and 11 open a group of five: (6 - 1) % 5 is 0, so a death there loses no
    // progress and gets the restart button. Level 8 gives 7 % 5 = 2, and a revival is offered
    // unless the model reports a checkpoint.
    const bool somethingToLose = level != 1 && (level - 1) % LevelsPerCheckPoint != 0 && !_model->IsCheckPoint();
    if (somethingToLose) {
        OfferRevival();
    } else {
        OfferRestart();
    }
}

void GameControl::OfferRevival() {
    // Below level 6 the checkpoint is the planet's first level, which shows no flag.
    _returnNoZeroLevel = _model->CurrentLevel() <= LevelsPerCheckPoint;
    _scene.spCheckPoint.SetEnabled(!_returnNoZeroLevel);
    // Not awaited: this returns at once, and the player's choice arrives later as a call of its
    // own.
    _screens->ShowAsync<CountdownScreen>().Forget();
}

void GameControl::OfferRestart() {
    if (_model->CurrentLevel() != 1) _scene.checkPointController.SpawnCheckPoint();
    _standartScale = false;
    _runState->SetCurrentState(RunStateType::DeathRespawn);
    SetStandardScaleCorPuffEffect();
    SetUIState(GameUIState::NeedReplay);
}

void GameControl::RevivalBuyFish() {
    _scene.spCheckPoint.SetEnabled(false);
    _analytics->PayRevival(PlanetNumber(), _model->CurrentLevel());
    SetStandartJumpEffet();
}

void GameControl::AdsCallback(bool finished) {
    _scene.spCheckPoint.SetEnabled(false);
    // An advertisement may end after the run has moved on. Its result is then dropped, so it
    // neither revives the cat nor slides the planet back.
    if (_runState->CurrentState() != RunStateType::WaitDeathChoice) return;
    if (!finished) {
        _analytics->NoRevival(PlanetNumber(), _model->CurrentLevel());
        SkipToSaveLevel();
        return;
    }
    SetStandartJumpEffet();
    _analytics->RewardedAdsWatch(AdsRewardType::Revival);
}

void GameControl::SkipRevival() {
    _scene.spCheckPoint.SetEnabled(false);
    _analytics->NoRevival(PlanetNumber(), _model->CurrentLevel());
    SkipToSaveLevel();
}

void GameControl::SkipToSaveLevel() {
    // Has to come first, because SliderMove reads the current level from the model.
    _model->ResetToLastCheckPoint();
    SliderMove();
    PlanetMove(true);
}

void GameControl::Replay() {
    _analytics->RestartLevel(PlanetNumber(), _model->CurrentLevel());
    // The turn is a tween of the flag's controller, so StopAllRoutines in RestartLevel does not
    // cut it short, and the flag leaves while the level starts.
    _scene.checkPointController.CheckPointOffBeforeLevel();
    RestartLevel();
}

void GameControl::OpenStartMenu() {
    _model->ResetToLastCheckPoint();
    LeaveLevel();
    if (!_isFly) _scene.animator.SetTrigger("Idle");
    _audio->PlayOpenMenuSound();
    // Both spawning routines end before OpenMenuCor clears the level, as one still running could
    // add objects to it afterwards.
    _spawnLevelRoutine.Stop();
    _spawnTrajectoriesRoutine.Stop();
    OpenMenuCor();
    SetStandardScaleCorPuffEffect();
    SetUIState(GameUIState::WaitToPlay);
    _buyPlanet->TryOpenPlanets();
}

void GameControl::LeaveLevel() {
    // A slide still waiting for the landing could otherwise start on the way to the menu.
    _nextReady = false;
    _scene.checkPointController.SetNoMenu();
    _parallax->SetMove(false);
    _planetBost.Stop();
}

void GameControl::OpenMenuCor() {
    ClearLevel();
    SliderMove();
    if (!_openMenu->ReturnMovingState()) _openMenu->PlayCameraMove(false);
}

bool GameControl::RestoreCat() {
    // Makes a repeated call harmless: the second one answers false, and the caller then skips its
    // jump or its renderer.
    if (_standartScale) return false;
    _scene.collider.SetEnabled(true);
    _scene.catJumpAndDeath.SetToZero();
    _standartScale = true;
    // Writes the full mirrored scale again, whatever scale an animation has left on the picture.
    FaceLevel();
    return true;
}

void GameControl::SetStandartJumpEffet() {
    if (RestoreCat()) _scene.catJumpAndDeath.Jump();
}

void GameControl::SetStandardScale() {
    if (RestoreCat()) _scene.meshRendererCat.SetEnabled(true);
}

void GameControl::SetStandardScaleCorPuffEffect() {
    // A second call within the quarter of a second would start the growth again from nothing.
    if (_puffIn.IsActive()) return;
    _scene.meshRendererCat.SetEnabled(true);
    _scene.collider.SetEnabled(true);
    _scene.catJumpAndDeath.SetToZero();
    // Grows the picture from 0 to the mirrored scale, which is (-1, 1, 1) at a negative speed. The
    // flag turns true at the end and not before, so a RestoreCat during the growth still does its
    // work.
    _puffIn = Tweens::Scale(_scene.catVisibleTransform, MirrorScale(), PuffInSeconds)
                  .From(Vector3(0))
                  .OnComplete(this, [this] { _standartScale = true; });
}

}  // namespace Purrbit
