/*
 * Checks how a level places its objects as the planet turns, and how speed, boost, direction,
 * checkpoints and the run state steer that turn. The fixture gets three levels: forward at 60
 * degrees a second, backward at 90, and one without objects. A test picks a level in the model,
 * calls Play, lets time or the angle run on, and then reads the control and the spawned objects.
 * The level has to be picked before Play, which starts from what the model holds at that moment.
 */
#include "tests/game/play/game_control_fixture.h"

namespace Purrbit::Testing {
namespace {

class SpawningTest : public GameControlTest {
protected:
    // The first argument of a level is its number in the whole game, so the second level here is
    // number 7. The model counts within the planet instead: SetCurrentLevelAndCheckPoint(2)
    // selects the level that turns at -90.
    SpawningTest()
        : GameControlTest({Level(1, 60, {{ScoringEnemy("A"), 50}, {Harmless("B"), 90}, {ScoringEnemy("C"), 90}}),
                           Level(7, -90, {{ScoringEnemy("A"), 0}, {Harmless("B"), 40}}), Level(8, 60, {})}) {}

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const SceneObject* object : LevelObjects()) names.push_back(object->Name());
        return names;
    }
};

TEST_F(SpawningTest, ObjectsComeByAngleTheFirstAtOnceAndAllRestOnTheBottomOfThePlanet) {
    Play();
    EXPECT_EQ(State(), RunStateType::Play);
    EXPECT_EQ(control.UIState(), GameControl::GameUIState::RunGame);
    EXPECT_THAT(Names(), ElementsAre("A")) << "the first object comes at once, whatever its angle";
    EXPECT_THAT(Heard(), Contains(LevelEvent("level_start", 1, 1)));

    TurnTo(89);
    EXPECT_THAT(Names(), ElementsAre("A"));
    TurnTo(90);
    RunFrames();
    EXPECT_THAT(Names(), ElementsAre("A", "B", "C")) << "two objects of one angle come in the same frame";
    // On the planet at the angle at which it came: it came at the bottom, and turns with the planet.
    const SceneObject& last = *LevelObjects().back();
    // The bottom is at 180 in the world, and the planet had turned by 90 when C came, so C keeps
    // 90 as its own angle. The tolerance covers the overshoot of a frame.
    EXPECT_NEAR(last.LocalRotation(), 180 - 90, 1.5f);
    EXPECT_NEAR(glm::length(last.Position()), 0, 0.001f);
}

TEST_F(SpawningTest, TheStartingBoostAddsAHundredAndFortyDegreesASecond) {
    Play();
    EXPECT_TRUE(control.IsBoost());
    RunSeconds(0.5);
    EXPECT_FALSE(control.IsBoost());
    const float before = control.PlanetAngle();
    RunSeconds(1);
    EXPECT_NEAR(control.PlanetAngle() - before, 60, 1.5f);
    // Half a second at 60 gives 30 degrees, and 0.3 s of boost at 140 gives 42, so the bound is
    // 72. A full 0.35 s would give 79, which leaves room for frame steps.
    EXPECT_GT(before, 0.5 * 60 + 0.3 * 140) << "0.35 s of boost on top of the level's speed";
}

TEST_F(SpawningTest, ABackwardLevelIsMirroredAndSpawnsByNegativeAngles) {
    model.SetCurrentLevelAndCheckPoint(2);
    Play();
    EXPECT_EQ(control.PlanetSpeed(), -90);
    EXPECT_EQ(enemySystem.LocalScale().x, -1);
    EXPECT_EQ(picture.LocalScale().x, -1);
    EXPECT_EQ(enemyParent.WorldScale().x, 1) << "the turning holder is not mirrored, or objects come from behind";
    EXPECT_EQ(LevelObjects().front()->LocalScale().x, -1);

    TurnTo(35);
    EXPECT_THAT(Names(), ElementsAre("A"));
    RunUntil([this] { return Names().size() == 2; });
    // The angle moves in frame steps, so B comes at or a little past -40.
    EXPECT_LE(control.PlanetAngle(), -40);
    EXPECT_GT(control.PlanetAngle(), -45);
}

TEST_F(SpawningTest, TheFirstFiveLevelsOfTheGameAreCheckpointsAtEveryStart) {
    model.SetCurrentLevelAndCheckPoint(1);
    Play();
    EXPECT_EQ(Saves(), 1);
    control.RestartLevel();
    RunFrames();
    EXPECT_EQ(Saves(), 2) << "a restart saves too";

    // Level 2 of this planet is level 7 of the game.
    model.SetCurrentLevelAndCheckPoint(1);
    // Completing moves the progress on to level 2 but leaves the checkpoint at 1. The restart
    // plays from the progress, so level 7 of the game starts here and adds no save.
    model.CompleteCurrentLevel();
    control.RestartLevel();
    RunFrames();
    EXPECT_EQ(Saves(), 2);
    EXPECT_EQ(Planet().progressCheckpoint, 1);
}

TEST_F(SpawningTest, AnEmptyLevelSpawnsNothingAndHasNoPointsToEndIt) {
    model.SetCurrentLevelAndCheckPoint(3);
    Play();
    RunSeconds(3);
    EXPECT_TRUE(LevelObjects().empty());
    EXPECT_EQ(State(), RunStateType::Play);
    EXPECT_EQ(Planet().progress, 3);
}

TEST_F(SpawningTest, ThePlanetTurnsOnlyInPlay) {
    Play();
    for (RunStateType state : {RunStateType::Menu, RunStateType::WaitMove, RunStateType::WaitDeathChoice,
                               RunStateType::OneActionHappens, RunStateType::DeathRespawn}) {
        runState.SetCurrentState(state);
        const float angle = control.PlanetAngle();
        RunSeconds(0.5);
        EXPECT_EQ(control.PlanetAngle(), angle) << boost::describe::enum_to_string(state, "?");
    }
}

TEST_F(SpawningTest, ThePlanetResumesAtSixtyInTheLevelsOwnDirection) {
    model.SetCurrentLevelAndCheckPoint(2);
    Play();
    // Stopping cuts the starting boost short as well, so the second measured after StartPlanet
    // holds the plain speed alone.
    control.StopPlanet();
    EXPECT_FALSE(control.IsBoost());
    const float stopped = control.PlanetAngle();
    RunSeconds(0.5);
    EXPECT_EQ(control.PlanetAngle(), stopped);

    control.StartPlanet();
    EXPECT_EQ(control.PlanetSpeed(), -60) << "at +60 a backward level would never end";
    RunSeconds(1);
    EXPECT_NEAR(control.PlanetAngle() - stopped, -60, 1.5f);
}

TEST_F(SpawningTest, AClosedPlanetCannotBePlayed) {
    model.SetCurrentPlanet(1);
    control.StartPlayLevel();
    RunFrames();
    EXPECT_EQ(State(), RunStateType::Menu);
    EXPECT_EQ(control.UIState(), GameControl::GameUIState::WaitToPlay);
    EXPECT_TRUE(LevelObjects().empty());
}

TEST_F(SpawningTest, PlayStartsFromTheCheckpointAndZoomsIn) {
    model.SetCurrentLevelAndCheckPoint(1);
    model.CompleteCurrentLevel();
    Play();
    // Completion had moved the progress to 2, and Play puts it back to the checkpoint.
    EXPECT_EQ(Planet().progress, 1);
    RunSeconds(0.6);
    EXPECT_EQ(worldCamera.OrthographicSize(), RunSize) << "zoomed in";
    EXPECT_TRUE(trail.IsEnabled()) << "the trail shows in play";
    runState.SetCurrentState(RunStateType::WaitMove);
    EXPECT_FALSE(trail.IsEnabled());
}

}  // namespace
}  // namespace Purrbit::Testing
