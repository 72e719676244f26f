/*
 * Drives the cat with taps and raised character events, then reads the result from the body's
 * vertical velocity, the planet's angle and the run state. One cycle runs through the tests: a tap
 * takes off, a tap high enough in the air spends that jump's single boost, and a landing allows
 * both again. The later tests watch the events that tutorial hints raise and how a hint can stop
 * the planet.
 */
#include "game/play/tutorial/run_game_tutorial_controller.h"
#include "game/shell/game_progress.h"
#include "tests/game/play/game_control_fixture.h"

namespace Purrbit::Testing {
namespace {

class JumpsTest : public GameControlTest {
protected:
    JumpsTest() : GameControlTest({Level(1, 60, {{Harmless(), 0}})}) {
        Play();
        RunSeconds(0.5);
    }

    /// Degrees a second, over a tenth of a second.
    float TurningSpeed() {
        // The run moves on by the tenth of a second measured here, which counts towards the length
        // of a boost. A turn of 20 degrees reads as 200.
        const float before = control.PlanetAngle();
        RunSeconds(0.1);
        return (control.PlanetAngle() - before) * 10;
    }
};

TEST_F(JumpsTest, ATapJumpsAndOneAirTapAJumpBoosts) {
    Tap();
    EXPECT_TRUE(control.IsFly());
    EXPECT_EQ(body.VerticalVelocity(), 13);
    EXPECT_THAT(Sounding(), Contains("effect")) << "a meow";

    RunUntil([this] { return body.VerticalVelocity() < 4; });
    Tap();
    EXPECT_TRUE(control.IsBoost());
    EXPECT_NEAR(TurningSpeed(), 200, 2);
    // Measuring took 0.1 s, so the check comes 0.4 s after the first air tap but only 0.3 s after
    // this one. A boost started again here would still be on, as one lasts about 0.35 s.
    Tap();
    RunSeconds(0.3);
    EXPECT_FALSE(control.IsBoost()) << "the second air tap of a jump does nothing";

    RunUntilLanded();
    EXPECT_NEAR(cat.Position().y, Ground, 0.01f);
    JumpHigh();
    Tap();
    EXPECT_TRUE(control.IsBoost()) << "a new jump has a boost of its own";
}

TEST_F(JumpsTest, JumpsCoverTheAnglesThatLevelsArePlacedFor) {
    // The start angle is read before the take-off and the end angle once the vertical velocity is
    // exactly zero, so the result is the planet's whole turn during the flight.
    const auto flight = [this](const std::function<void()>& takeOff, bool boost) {
        const float start = control.PlanetAngle();
        takeOff();
        if (boost) {
            RunUntil([this] { return high.Position().y - low.Position().y > 1.25f; });
            Tap();
        }
        RunFrames(3);
        RunUntil([this] { return body.VerticalVelocity() == 0; });
        return control.PlanetAngle() - start;
    };
    // At 60 degrees a second, 40 degrees is two thirds of a second in the air. The boost adds 49
    // degrees, which at 200 instead of 60 takes 49 / 140 = 0.35 s. A trampoline throws 1.5 times
    // as fast, so the flight lasts a second: 60 degrees, and the same 49 from its own boost.
    EXPECT_NEAR(flight([this] { Tap(); }, false), 40, 2);
    RunUntilLanded();
    EXPECT_NEAR(flight([this] { Tap(); }, true), 89, 2);
    RunUntilLanded();
    EXPECT_NEAR(flight([this] { character.OnBatut.Raise(); }, false), 109, 2);
}

TEST_F(JumpsTest, OverlappingBoostsEndWithTheFirst) {
    JumpHigh();
    Tap();
    RunSeconds(0.2);
    // At the check the tap's boost is 0.4 s old and over, while the trampoline's is only 0.2 s old
    // and would still be on if it had an end of its own.
    character.OnBatut.Raise();
    RunSeconds(0.2);
    EXPECT_FALSE(control.IsBoost()) << "the trampoline's boost ended with the air boost before it";
}

TEST_F(JumpsTest, AnAirTapTooCloseToTheGroundLeavesTheBoostForLater) {
    Tap();
    RunFrames(2);
    Tap();
    EXPECT_FALSE(control.IsBoost());
    RunUntil([this] { return body.VerticalVelocity() < 4; });
    Tap();
    EXPECT_TRUE(control.IsBoost());
}

TEST_F(JumpsTest, TapsOutsidePlayDoNothing) {
    for (RunStateType state : {RunStateType::Menu, RunStateType::WaitMove, RunStateType::WaitDeathChoice,
                               RunStateType::OneActionHappens, RunStateType::DeathRespawn}) {
        runState.SetCurrentState(state);
        Tap();
        EXPECT_FALSE(control.IsFly()) << boost::describe::enum_to_string(state, "?");
        EXPECT_EQ(body.VerticalVelocity(), 0);
    }
}

TEST_F(JumpsTest, TheTakeOffIsNoLanding) {
    Tap();
    character.OnEndJump.Raise();
    EXPECT_TRUE(control.IsFly());
}

TEST_F(JumpsTest, ATrampolineThrowsTheCatUpWithABoostButLeavesNoneForTheAir) {
    Tap();
    RunFrames(3);
    character.OnBatut.Raise();
    // The speed is set, not added to what is left of the tap's 13: 19.5 is 1.5 times 13.
    EXPECT_EQ(body.VerticalVelocity(), 19.5f);
    EXPECT_TRUE(control.IsBoost());
    RunSeconds(0.4);
    EXPECT_FALSE(control.IsBoost());

    Tap();
    EXPECT_FALSE(control.IsBoost()) << "high in the air after the trampoline";
    EXPECT_GT(body.VerticalVelocity(), 0);
}

TEST_F(JumpsTest, ATrampolineLeavesTheJumpStateAlone) {
    character.OnBatut.Raise();
    EXPECT_FALSE(control.IsFly());
}

TEST_F(JumpsTest, ABounceThrowsOnlyACatThatIsNotRising) {
    // Zero counts as not rising. The comparison is exact: 13 * 0.8f rounds to 10.400001f, while
    // 10.4f is the next float below and would not match.
    const std::vector<std::pair<float, float>> cases{{5, 5}, {0, 10.400001f}, {-3, 10.400001f}};
    for (const auto& [before, after] : cases) {
        body.SetVerticalVelocity(before);
        character.OnMym.Raise();
        EXPECT_EQ(body.VerticalVelocity(), after) << before;
    }
}

TEST_F(JumpsTest, ThinIceKillsOnlyAFallingCat) {
    character.OnDobriy.Raise();
    EXPECT_EQ(State(), RunStateType::Play);

    JumpHigh();
    RunUntil([this] { return body.VerticalVelocity() < 0; });
    character.OnDobriy.Raise();
    EXPECT_EQ(State(), RunStateType::WaitDeathChoice);
    const Sound* ice = enemyAudio.ReturnDeathSound(EnemysNames::ThinIce);
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(deathSound.Clip(), ice->clip) << "the ice's own";
    EXPECT_TRUE(deathSound.IsPlaying());
    RunSeconds(0.3);
    EXPECT_THAT(Sounding(), Contains("cat_fall")) << "the plain death";
}

TEST_F(JumpsTest, TutorialTriggersRaiseTheirEventsUntilTheTutorialIsComplete) {
    std::vector<std::string> heard;
    const Connection parts = control.OnOpenTutorialPartInfo.Subscribe(
        [&](bool oneTap) { heard.push_back(oneTap ? "one tap" : "two taps"); });
    const Connection texts = control.OnOpenTutorialPartInfoWithText.Subscribe(
        [&](TutorialPartTypes type) { heard.emplace_back(boost::describe::enum_to_string(type, "?")); });
    const Connection pause = control.OnPause.Subscribe([&] { heard.emplace_back("pause"); });
    const Connection oneTapClosed = control.OneTapClose.Subscribe([&] { heard.emplace_back("one tap closed"); });
    const Connection twoTapsClosed = control.TwoTapClose.Subscribe([&] { heard.emplace_back("two taps closed"); });

    // Each trigger must give exactly these events, in this order. A two-tap sequence gives its
    // hint and then the saw's text, although that text's type is refused as a trigger of its own
    // further down.
    const std::vector<std::pair<TutorialPartTypes, std::vector<std::string>>> cases{
        {TutorialPartTypes::OneTapSeq, {"one tap"}},
        {TutorialPartTypes::TwoTapSeq, {"two taps", "SawText"}},
        {TutorialPartTypes::Pause, {"pause"}},
        {TutorialPartTypes::PalkaText, {"PalkaText"}},
        {TutorialPartTypes::OneTapSeqWithText, {"OneTapSeqWithText"}},
        {TutorialPartTypes::TwoTapSeqWithText, {"TwoTapSeqWithText"}},
    };
    for (const auto& [type, events] : cases) {
        heard.clear();
        control.TutorialPart(type);
        EXPECT_EQ(heard, events) << boost::describe::enum_to_string(type, "?");
    }

    control.TutorialPart(TutorialPartTypes::CloudOneTap);
    EXPECT_TRUE(tutor1.IsActiveSelf());
    heard.clear();
    Tap();
    EXPECT_THAT(heard, ElementsAre("one tap closed"));
    EXPECT_FALSE(tutor1.IsActiveSelf());

    RunUntilLanded();
    control.TutorialPart(TutorialPartTypes::CloudTwoTap);
    EXPECT_TRUE(tutor2.IsActiveSelf());
    JumpHigh();
    heard.clear();
    Tap();
    EXPECT_THAT(heard, ElementsAre("two taps closed"));
    EXPECT_FALSE(tutor2.IsActiveSelf());

    for (TutorialPartTypes hint : {TutorialPartTypes::SawText, TutorialPartTypes::TwoTapPause}) {
        EXPECT_THROW(control.TutorialPart(hint), ArgumentError);
    }

    // Completion is checked before the type: SawText, which threw a moment ago, is now ignored
    // like the rest.
    Core().EnableTag(GameProgress::TutorialComplete, true);
    heard.clear();
    control.TutorialPart(TutorialPartTypes::Pause);
    control.TutorialPart(TutorialPartTypes::SawText);
    EXPECT_TRUE(heard.empty());
}

/// A level after the tutorial's, reached before the tutorial is complete: its hints are still pending.
class TutorialHintTest : public GameControlTest {
protected:
    TutorialHintTest() : GameControlTest({Level(1, 85, {{Harmless(), 0}})}) {
        tutorial.Initialize();
        Play();
        RunSeconds(0.5);
    }

    // As a member of the derived class it is built after the fixture and destroyed before it, so
    // the control, screens and model it refers to outlive it.
    RunGameTutorialController tutorial{control, screens, model};
};

TEST_F(TutorialHintTest, AJumpKeepsTheLevelsSpeedAndStartsOnlyAPlanetThatAHintStopped) {
    control.TutorialPart(TutorialPartTypes::CloudOneTap);
    Tap();
    // The level's 85 differs from the 60 of the tutorial's levels, so a jump that reset the speed
    // would show here.
    EXPECT_EQ(control.PlanetSpeed(), 85);
    RunUntilLanded();
    Tap();
    EXPECT_EQ(control.PlanetSpeed(), 85);

    RunUntilLanded();
    control.TutorialPart(TutorialPartTypes::Pause);
    EXPECT_EQ(control.PlanetSpeed(), 0);
    Tap();
    EXPECT_EQ(control.PlanetSpeed(), 60) << "at the speed of the tutorial's levels";
    // With no main screen here, the hints have no hand to show.
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("'MainScreen'")));
}

}  // namespace
}  // namespace Purrbit::Testing
