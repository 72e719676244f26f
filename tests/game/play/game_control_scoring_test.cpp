/*
 * Follows a level from its last point to the start of the next one. Winning has two parts: the
 * progress is stored at once, even in the air, while the slide to the next planet waits until the
 * cat has landed. The tests start on the levels where more happens: the fifth moves the
 * checkpoint, the ninth completes the tutorial and the tenth ends the planet.
 */
#include "game/shell/game_progress.h"
#include "tests/game/play/game_control_fixture.h"

namespace Purrbit::Testing {
namespace {

class ScoringTest : public GameControlTest {
protected:
    // Each of the ten levels has a single scoring enemy, so one `Score` wins any of them.
    ScoringTest() : GameControlTest(Levels(10)) {}
};

TEST_F(ScoringTest, TheLastPointEndsTheLevelAndTheNextOneSlidesIn) {
    PlayAt(7, 6);
    Forget();
    Score();
    EXPECT_THAT(Heard(), Contains(LevelEvent("level_end", 1, 7))) << "the level just played";
    EXPECT_EQ(Planet().progress, 8);
    // Level 7 is not a fifth level, so only the progress moves and the checkpoint stays at 6.
    EXPECT_EQ(Planet().progressCheckpoint, 6);
    EXPECT_EQ(State(), RunStateType::WaitMove);
    RunFrames();
    EXPECT_TRUE(LevelObjects().empty());

    // A moment in the middle of the slide: the old planet is leaving to the left while the
    // duplicate comes in from the right, so neither may be at an end of its way yet.
    RunSeconds(0.25);
    EXPECT_LT(planet.Position().x, -1);
    EXPECT_GT(planet.Position().x, -20.15f);
    EXPECT_LT(duplicate.Position().x, 20.15f);
    EXPECT_GT(duplicate.Position().x, 1);
    EXPECT_THAT(Sounding(), Contains("planet_next"));
    EXPECT_GT(cat.Position().y, Ground + 0.8f) << "the cat hops over to the next planet";
    EXPECT_FALSE(body.IsSimulated());

    FinishSlide();
    // The two have changed roles unseen: the planet is back at the centre for the new level, and
    // the duplicate waits at the side again.
    EXPECT_EQ(planet.Position(), Vector3(0));
    EXPECT_EQ(duplicate.Position(), Vector3(11.15f, 0, 0));
    EXPECT_EQ(cat.Parent(), &head);
    EXPECT_EQ(cat.LocalPosition(), Vector3(0));
    EXPECT_NEAR(cat.Position().y, Ground, 0.001f);
    EXPECT_TRUE(body.IsSimulated());
    EXPECT_THAT(Heard(), Contains(LevelEvent("level_start", 1, 8)));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ScoringTest, ALevelWonInTheAirIsCompletedAtOnceAndSlidesOnAtTheLanding) {
    PlayAt(7, 6);
    JumpHigh();
    Score();
    EXPECT_EQ(Planet().progress, 8);
    // The state stays in play so that the jump can finish; the landing starts the slide.
    EXPECT_EQ(State(), RunStateType::Play);

    RunUntilLanded();
    EXPECT_EQ(State(), RunStateType::WaitMove);
    FinishSlide();
    EXPECT_EQ(model.CurrentLevel(), 8);
}

TEST_F(ScoringTest, AWonLevelCannotBeLostAnyMore) {
    PlayAt(7, 6);
    JumpHigh();
    Score();
    Die();
    EXPECT_EQ(model.DeathCount(), 0);
    EXPECT_EQ(State(), RunStateType::Play);

    RunUntilLanded();
    FinishSlide();
    EXPECT_EQ(model.CurrentLevel(), 8);
    Die();
    EXPECT_EQ(model.DeathCount(), 1) << "the next level's spawn ends the grace";
    TakeScreenErrors();
}

TEST_F(ScoringTest, APointScoredAsAWindowOpensCountsWhenItCloses) {
    PlayAt(7, 6);
    runState.SetCurrentState(RunStateType::OneActionHappens);
    Score();
    EXPECT_EQ(Planet().progress, 7);

    // Going back to the state before the window is what completes the level, with no second point
    // needed.
    runState.SetBeforeState();
    EXPECT_EQ(Planet().progress, 8);
    EXPECT_EQ(State(), RunStateType::WaitMove);
}

TEST_F(ScoringTest, AFifthLevelMakesTheNextTheCheckpointAndPausesOnIt) {
    PlayAt(5, 1);
    adverts.interstitial = true;
    const int saves = Saves();
    JumpHigh();
    Score();
    EXPECT_EQ(Planet().progressCheckpoint, 6) << "saved at once, in the air";
    EXPECT_EQ(Saves(), saves + 1);
    // Unlike an ordinary level won in the air, a checkpoint leaves play at once, and only the
    // slide waits.
    EXPECT_EQ(State(), RunStateType::WaitMove);
    EXPECT_EQ(planet.Position(), Vector3(0)) << "the slide waits for the landing";

    RunUntil([this] { return State() == RunStateType::WaitDeathChoice; });
    EXPECT_TRUE(screens.IsInStack<CheckpointScreen>());
    EXPECT_TRUE(flag.IsEnabled());
    EXPECT_EQ(flagTurn.Position(), Vector3(0));
    RunSeconds(3.5);
    Tap();
    EXPECT_FALSE(control.IsFly()) << "taps do nothing during the checkpoint's pause";
    EXPECT_EQ(State(), RunStateType::WaitDeathChoice);

    FinishSlide();
    EXPECT_EQ(adverts.interstitials, 1);
    EXPECT_FALSE(screens.IsInStack<CheckpointScreen>());
    EXPECT_EQ(model.CurrentLevel(), 6);
    EXPECT_THAT(Heard(), Contains(LevelEvent("level_start", 1, 6)));
    TakeScreenErrors();
}

TEST_F(ScoringTest, WithoutAnAdvertisementTheCheckpointLevelStartsAllTheSame) {
    PlayAt(5, 1);
    Score();
    FinishSlide();
    EXPECT_EQ(adverts.interstitials, 0);
    EXPECT_EQ(model.CurrentLevel(), 6);
    TakeScreenErrors();
}

TEST_F(ScoringTest, APlanetsLastLevelCompletesItAtOnceAndOpensTheMenuAtTheLanding) {
    PlayAt(10, 6);
    const int saves = Saves();
    JumpHigh();
    Score();
    EXPECT_TRUE(Planet().passed);
    // The progress goes from 10 back to 1, never to 11. These checks come before the landing
    // because `Planet` gives the current planet, which changes then.
    EXPECT_EQ(Planet().progress, 1) << "no save in between may hold a level past the last";
    EXPECT_EQ(Planet().progressCheckpoint, 1);
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_NE(State(), RunStateType::WaitMove) << "no zoom to the menu in the air";

    RunUntilLanded();
    RunFrames(2);
    EXPECT_TRUE(model.IsPlanetOpened(1)) << "opened by the progress";
    EXPECT_EQ(model.CurrentPlanetIndex(), 1) << "the next planet slides in";
    RunSeconds(0.6);
    EXPECT_GT(worldCamera.OrthographicSize(), RunSize) << "zoomed out to the menu";
    EXPECT_EQ(control.UIState(), GameControl::GameUIState::WaitToPlay);
    EXPECT_TRUE(LevelObjects().empty());
    EXPECT_EQ(State(), RunStateType::Menu) << "no level slides in";
    TakeScreenErrors();
}

TEST_F(ScoringTest, TheNinthLevelCompletesTheTutorialFirst) {
    PlayAt(9, 6);
    // Two deaths in all, less the one counted for the first enemy, leave the 1 that
    // `tutorial_2nd_enemy` reports.
    Core().SetFirstEnemyDeathCount(1);
    model.ReportDeath();
    model.ReportDeath();
    bool ended = false;
    const Connection end = control.TutorialEnd.Subscribe([&] { ended = true; });
    const int saves = Saves();
    Forget();

    Score();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(Core().IsTagEnabled(GameProgress::TutorialComplete));
    EXPECT_THAT(Heard(),
                ElementsAre(R"(tutorial_2nd_enemy {"deathCount":"1"})", "tutorial_get_map", "tutorial_complete",
                            LevelEvent("level_end", 1, 9), LevelEvent("end_level_first_session", 1, 9)));
    RunFrames();
    EXPECT_THAT(Sounding(), Contains("planet_next"));
    // Completing the tutorial and completing the level share one save.
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(Planet().progress, 10);
}

TEST_F(ScoringTest, NextLevelAutoEndsTheLevelInAnyStateButOnlyOnce) {
    PlayAt(7, 6);
    runState.SetCurrentState(RunStateType::OneActionHappens);
    control.NextLevelAuto();
    // The second call finds the level already won; counted again, it would bring the progress to
    // 9.
    control.NextLevelAuto();
    EXPECT_EQ(Planet().progress, 8);
}

}  // namespace
}  // namespace Purrbit::Testing
