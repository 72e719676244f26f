/*
 * Counts the points of a level and carries out what follows when the last one is made. Enemies
 * report through Progress, which counts at once or holds the point back while play is interrupted;
 * CatchUp counts the held ones later. When _points reaches zero, CompleteLevel records the win,
 * saves where needed and either slides to the next level or opens the menu after a planet's last
 * one. _levelWon stops further points, and _nextReady keeps a slide that has to wait for the
 * landing.
 */
#include "framework/client/core/core_model.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "game/play/cat/character.h"
#include "game/play/control/check_point_controller.h"
#include "game/play/control/game_control.h"
#include "game/play/model/i_run_game_model.h"
#include "game/play/objects/enemy_classic.h"
#include "game/play/planets/buy_planet_controller.h"
#include "game/play/planets/planet_change_control.h"
#include "game/play/scenery/parallax_controller.h"
#include "game/services/analytics/analytic_events.h"
#include "game/shell/game_progress.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {
namespace {

/// Completing it before the tutorial is complete completes the tutorial.
constexpr int TutorialLastLevel = 9;
constexpr float FlagTilt = 25;

}  // namespace

void GameControl::SubscribeToPoints(SceneObject& object) {
    // Objects without an EnemyClassic give no points and are left alone.
    EnemyClassic* enemy = object.GetComponentInChildren<EnemyClassic>(Search::IncludeInactive);
    if (!enemy) return;
    // Each enemy has its own flag, so one that reports twice still counts once.
    auto counted = std::make_shared<bool>(false);
    enemy->Points.Subscribe(enemy, [this, counted] {
        if (!std::exchange(*counted, true)) Progress();
    });
}

void GameControl::Progress() {
    // Points made after the win or after a death are dropped, not held.
    if (_levelWon) return;
    if (IsPlaying()) {
        CountPoint();
    } else if (!_death) {
        // A window has opened in this very step: the point counts when it closes.
        ++_heldPoints;
    }
}

void GameControl::CatchUp() {
    // The conditions are tested on every turn because a counted point can win the level. With two
    // points held and one needed, the second is discarded below.
    while (_heldPoints > 0 && !_death && !_levelWon) {
        --_heldPoints;
        CountPoint();
    }
    _heldPoints = 0;
    SlideIfDue();
}

void GameControl::SlideIfDue() {
    // A slide starts when it is due, the cat is on the ground and the game is in play. If one is
    // missing, _nextReady stays set, so that a later landing or CatchUp can try again.
    if (!_nextReady || _isFly || !IsPlaying()) return;
    _nextReady = false;
    PlanetMove(false);
}

void GameControl::NextLevelAuto() {
    if (_levelWon) return;
    // Whatever was left to collect, a single point now completes the level.
    _points = 1;
    CountPoint();
}

void GameControl::CountPoint() {
    // Points that come after the level has ended count below zero and do nothing.
    if (--_points != 0) return;
    CompleteLevel();
}

void GameControl::CompleteLevel() {
    // From here to the next spawn nothing kills the cat.
    _levelWon = true;
    _scene.character.Spare();

    // Both numbers are read before CompleteCurrentLevel, so that all the tests below speak of the
    // level just won. Levels count from 1, hence the last one equals the number of levels.
    const int level = _model->CurrentLevel();
    const int levelCount = static_cast<int>(_model->CurrentPlanetDef().planetLevelsDefinition.levels.size());
    if (level == TutorialLastLevel && !IsTutorialComplete()) SaveCompletedTutorial();

    _analytics->EndLevel(PlanetNumber(), level);
    _model->CompleteCurrentLevel();

    if (level == levelCount) {
        // The planet is complete at once, so that no save in between holds a level past its last.
        _model->SetCurrentPlanetCompleted();
        _profile->Save();
        SliderMove();
        StartRoutine(OpenStartMenuLastLevel());
        return;
    }

    // In flight the slide is only marked as due, and JumpEnd starts it.
    if (level % LevelsPerCheckPoint != 0) {
        if (_isFly) {
            _nextReady = true;
        } else {
            PlanetMove(false);
        }
    } else {
        // The checkpoint is saved before the slide begins. _savePoint then tells the slide to
        // bring in the flag and to pause at its end.
        _model->SaveCheckPoint();
        _profile->Save();
        _savePoint = true;
        SetSpeed();
        _scene.transformCheck.SetLocalRotation(Direction() * FlagTilt);
        PlanetMove(false);
    }
    if (ClearTutorialText) ClearTutorialText();
    SliderMove();
}

void GameControl::SaveCompletedTutorial() {
    TutorialEnd.Raise();
    _tutorEnum = TutorEnum::None;
    const int deaths = _model->DeathCount();
    // The deaths since the first enemy: 7 in all with 3 at the first enemy reports 4.
    _analytics->Tutorial2NdEnemy(deaths - _coreModel->FirstEnemyDeathCount());
    _analytics->TutorialGetMap(deaths);
    _analytics->TutorialComplete();
    _coreModel->EnableTag(GameProgress::TutorialComplete, true);
    _profile->Save();
}

Routine GameControl::OpenStartMenuLastLevel() {
    // The menu waits for the landing, so the cat isn't taken out of its jump.
    co_yield Wait::While([this] { return _isFly; });
    LeaveLevel();
    SetStandardScaleCorPuffEffect();
    OpenMenuCor();
    co_yield Wait::Frame();
    SetUIState(GameUIState::WaitToPlay);
    _buyPlanet->TryOpenPlanets();
    _planetChange->RightMove();
}

}  // namespace Purrbit
