#include "tests/game/play/game_control_fixture.h"

namespace Purrbit::Testing {
namespace {

class CheckPointTest : public GameControlTest {
protected:
    CheckPointTest() : GameControlTest({Level(31, 60, {{ScoringEnemy(), 0}}), Level(32, -60, {{ScoringEnemy(), 0}})}) {}
};

TEST_F(CheckPointTest, TheFlagStandsTowardsTheNextLevelAndTurnsAwayBeforeHiding) {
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
    RunSeconds(1.5);
    EXPECT_TRUE(flag.IsEnabled());
    EXPECT_EQ(flagTurn.LocalRotation(), 25);
}

TEST_F(CheckPointTest, TheFullAnimationRestartsTheLevelUnlessTheMenuHasOpened) {
    Play();
    Calls().clear();
    runState.SetCurrentState(RunStateType::DeathRespawn);
    checkPoint.TestFullAnimation();
    EXPECT_TRUE(flag.IsEnabled());
    RunSeconds(3.6);
    EXPECT_FALSE(flag.IsEnabled());
    EXPECT_EQ(State(), RunStateType::Play);
    EXPECT_THAT(Calls(), Contains("level_start[level=1.1]"));

    checkPoint.TestFullAnimation();
    RunSeconds(2.5);
    checkPoint.SetNoMenu();
    EXPECT_FALSE(flag.IsEnabled());
    const float rest = flagTurn.LocalRotation();
    Calls().clear();
    RunSeconds(2);
    EXPECT_TRUE(Calls().empty()) << "no restart after the menu";
    EXPECT_EQ(flagTurn.LocalRotation(), rest);
    EXPECT_EQ(rest, -50);
}

}  // namespace
}  // namespace Purrbit::Testing
