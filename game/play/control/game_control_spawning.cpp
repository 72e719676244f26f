/*
 * Builds a level while its planet turns. SpawnLevel resets the state of the last attempt, sets the
 * speed, direction and number of points, and then places the objects one after another as the
 * planet reaches their angles. A second routine does the same for the arcs of fish. Both wait
 * through UntilAngle on the shared _planetAngle, which is why it is set to zero before either
 * begins. ClearLevel removes the objects again without taking the cat along.
 */
#include "framework/client/profile/i_player_profile_service.h"
#include "game/play/cat/character.h"
#include "game/play/control/game_control.h"
#include "game/play/model/i_run_game_model.h"
#include "game/play/objects/enemy_classic.h"
#include "game/play/pickups/fish_mover_component.h"
#include "game/play/scenery/parallax_controller.h"
#include "game/screens/main/main_screen.h"
#include "game/services/analytics/analytic_events.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {
namespace {

/// The first levels of the game are checkpoints each, so that a beginner never falls back far.
constexpr int LastCheckPointLevel = 5;
constexpr float SpawnRotation = 180;

}  // namespace

Routine GameControl::SpawnLevel() {
    ResetForLevel();
    ClearLevel();
    // The main screen may not be there, and the level starts without it.
    if (MainScreen* mainScreen = FindMainScreen()) mainScreen->SetLevel(_model->CurrentLevel());

    // The definition is used by reference across all the waits below, so it has to stay alive and
    // unchanged until the last object is placed.
    const LevelDefinition& level = _model->CurrentLevelModel();
    if (level.globalId <= LastCheckPointLevel) {
        _model->SaveCheckPoint();
        _profile->Save();
    }
    _analytics->StartLevel(PlanetNumber(), _model->CurrentLevel());

    _planetSpeed = level.speedMain;
    // Needs the new _planetSpeed, whose sign it reads.
    SetDirection();
    // The points needed are the entries that hold an EnemyClassic; empty entries and pickups don't
    // count. Four enemies and two fish make four points.
    _points = static_cast<int>(std::ranges::count_if(level.enemys, [](const EnemyDefinition& placed) {
        return placed.enemy && placed.enemy.Holds<EnemyClassic>();
    }));
    StartBoost();
    FaceLevel();
    _planetAngle = 0;
    _scene.enemyParent.SetLocalRotation(0);

    if (_model->TrajectoriesIsValid()) {
        _spawnTrajectoriesRoutine = StartRoutine(SpawnTrajectories(_model->CurrentTrajectoryModel()));
    }

    for (size_t i = 0; i < level.enemys.size(); ++i) {
        const EnemyDefinition& placed = level.enemys[i];
        // The first object comes at once, each later one at its angle. The entries have to be in
        // ascending order: after one at 90, one at 40 would appear immediately. An entry without
        // an object still waits, but places nothing.
        if (i > 0) co_yield UntilAngle(placed.absoluteAngle);
        if (!placed.enemy) continue;
        SceneObject& object = Spawn(placed.enemy);
        // An entry without an id is wired for points, one with an id as a pickup.
        if (placed.id.empty()) {
            SubscribeToPoints(object);
        } else {
            SubscribeToFishEvent(object, placed.id);
        }
    }
}

// Undoes the marks of a win or a death, and drops held points and a slide that was due, so that
// nothing from the last attempt reaches the new one.
void GameControl::ResetForLevel() {
    _scene.character.SetCatLive();
    _death = false;
    _levelWon = false;
    _nextReady = false;
    _heldPoints = 0;
    _parallax->SetMove(true);
}

void GameControl::SetDirection() {
    const bool backward = _planetSpeed < 0;
    _parallax->ScanerBool(backward);
    // The absolute value makes this right however often it runs: a boost of 30 becomes -30 for a
    // backward level and 30 again for the next forward one.
    _planetSpeedBoost = backward ? -std::abs(_planetSpeedBoost) : std::abs(_planetSpeedBoost);
    _scene.enemySystemSceneObject.SetLocalScale(Vector3(backward ? -1.0f : 1.0f, 1, 1));
}

Routine GameControl::SpawnTrajectories(const LevelTrajectoryDefinitions& entry) {
    const std::vector<TrajectoryDefinition>& arcs = entry.trajectoriesObjects;
    for (size_t i = 0; i < arcs.size(); ++i) {
        if (i > 0) co_yield UntilAngle(arcs[i].absoluteAngle);
        if (!arcs[i].trajectoryTemplate) continue;
        SceneObject& arc = Spawn(arcs[i].trajectoryTemplate);
        // An arc can hold several fish, and each gets its own target and callback.
        for (FishMoverComponent* fish : arc.GetComponentsInChildren<FishMoverComponent>(Search::IncludeInactive)) {
            WireFish(*fish);
        }
    }
}

Wait GameControl::UntilAngle(float absoluteAngle) const {
    // A backward level turns towards negative angles, so an object at 40 waits there for -40 or
    // less.
    if (LevelDirection() < 0) return Wait::Until([this, absoluteAngle] { return _planetAngle <= -absoluteAngle; });
    return Wait::Until([this, absoluteAngle] { return _planetAngle >= absoluteAngle; });
}

SceneObject& GameControl::Spawn(const Template& source) {
    SceneObject& object = source.Instantiate(&_scene.enemyParent);
    // At the bottom of the planet, which turns it up to the cat.
    object.SetPosition(Vector3(0));
    object.SetRotation(SpawnRotation);
    // In a backward level the object is mirrored along x.
    object.SetLocalScale(Vector3(LevelDirection(), 1, 1));
    return object;
}

void GameControl::ClearLevel() {
    for (SceneObject* child : _scene.enemyParent.Children()) {
        // The cat may hang on a level object for a moment; it must not go with it.
        if (Cat().IsWithin(*child)) {
            Cat().SetParent(&_scene.headChar, Keep::LocalPlacement);
            Cat().SetLocalPosition(Vector3(0));
        }
        // The visible cat is checked on its own, since it can hang on a level object even when its
        // usual parent doesn't.
        if (_scene.catVisibleTransform.IsWithin(*child)) {
            _scene.catVisibleTransform.SetParent(&Cat(), Keep::LocalPlacement);
        }
        child->Destroy();
    }
}

}  // namespace Purrbit
