/*
 * Checks the checkpoint flag on its own: the angle it takes when shown, its turn away before a
 * level, and the full animation that ends by restarting the level. The tests call the checkpoint
 * controller directly, let time run, and read the flag's visibility and rotation. The waits are
 * placed around the ends of the turn and the animation, so a change to either duration shows up
 * here.
 */
#include "tests/game/play/game_control_fixture.h"

namespace Purrbit::Testing {
namespace {

class CheckPointTest : public GameControlTest {
protected:
    CheckPointTest() : GameControlTest({Level(31, 60, {{ScoringEnemy(), 0}}), Level(32, -60, {{ScoringEnemy(), 0}})}) {}
};

TEST_F(CheckPointTest, TheFlagStandsTowardsTheNextLevelAndTurnsAwayBeforeHiding) {
    EXPECT_FALSE(flag.IsEnabled()) << "no flag stands on a new player's first level";
    EXPECT_EQ(flagTurn.LocalRotation(), -50);
    // The sign follows the level's speed in the constructor: 60 on the first level gives 25 and
    // then 75, -60 on the second gives -25 and -75.
    for (const auto& [level, sign] : {std::pair{1, 1.0f}, std::pair{2, -1.0f}}) {
        model.SetCurrentLevelAndCheckPoint(level);
        checkPoint.SpawnCheckPoint();
        EXPECT_TRUE(flag.IsEnabled());
        EXPECT_EQ(flagTurn.LocalRotation(), 25 * sign);

        checkPoint.CheckPointOffBeforeLevel();
        RunSeconds(1);
        EXPECT_NEAR(flagTurn.LocalRotation(), 75 * sign, 1.5f);
        EXPECT_TRUE(flag.IsEnabled());
        RunSeconds(1.1);
        EXPECT_FALSE(flag.IsEnabled());
        EXPECT_EQ(flagTurn.LocalRotation(), -50) << "the rest is the same for both directions";
    }
}

TEST_F(CheckPointTest, ShowingTheFlagAgainStopsItsTurningAway) {
    checkPoint.SpawnCheckPoint();
    checkPoint.CheckPointOffBeforeLevel();
    RunSeconds(1);
    checkPoint.SpawnCheckPoint();
    // This makes 2.5 seconds since the turn began, past the 2.1 by which an undisturbed turn hides
    // the flag.
    RunSeconds(1.5);
    EXPECT_TRUE(flag.IsEnabled());
    EXPECT_EQ(flagTurn.LocalRotation(), 25);
}

TEST_F(CheckPointTest, TheFullAnimationRestartsTheLevelUnlessTheMenuHasOpened) {
    Play();
    Forget();
    // Leaves Play first, so that finding Play again proves the restart.
    runState.SetCurrentState(RunStateType::DeathRespawn);
    checkPoint.TestFullAnimation();
    EXPECT_TRUE(flag.IsEnabled());
    RunSeconds(3.6);
    EXPECT_FALSE(flag.IsEnabled());
    EXPECT_EQ(State(), RunStateType::Play);
    EXPECT_THAT(Heard(), Contains(LevelEvent("level_start", 1, 1)));

    checkPoint.TestFullAnimation();
    RunSeconds(2.5);
    checkPoint.SetNoMenu();
    EXPECT_FALSE(flag.IsEnabled());
    const float rest = flagTurn.LocalRotation();
    Forget();
    // Now 4.5 seconds in, well past the 3.6 that an animation left running needs to restart the
    // level.
    RunSeconds(2);
    EXPECT_TRUE(Heard().empty()) << "no restart after the menu";
    EXPECT_EQ(flagTurn.LocalRotation(), rest);
    EXPECT_EQ(rest, -50);
}

TEST_F(CheckPointTest, AFlagShownDuringTheFullAnimationStaysAndTheAnimationEndsUnheard) {
    int ends = 0;
    const Connection heard = checkPoint.AnimEnd.Subscribe([&] { ++ends; });
    checkPoint.TestFullAnimation();
    RunSeconds(1);
    checkPoint.TestFullAnimation();
    RunSeconds(2.5);
    EXPECT_TRUE(flag.IsEnabled()) << "the second animation started over";

    checkPoint.SpawnCheckPoint();
    // Again 4.5 seconds after the last start, so an animation still running would have counted an
    // end.
    RunSeconds(2);
    EXPECT_TRUE(flag.IsEnabled());
    EXPECT_EQ(flagTurn.LocalRotation(), 25);
    EXPECT_EQ(ends, 0);

    checkPoint.TestFullAnimation();
    RunSeconds(3.6);
    EXPECT_EQ(ends, 1) << "once, from the animation that ran to its end";
}

}  // namespace
}  // namespace Purrbit::Testing
