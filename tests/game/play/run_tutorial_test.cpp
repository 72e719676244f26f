/*
 * Runs the tutorial controller against a real run and checks which hint, finger and planet hold a
 * trigger brings, and which tap or event takes them away. A test calls TutorialPart on the game
 * control, the tutorial controller reacts, and the result is read back from the main screen and
 * the planet's angle. Fish go the other way, from the control's event to the level in the model.
 * The fixture initialises the tutorial before it shows the main screen and starts play, so each
 * test begins in a running level.
 */
#include "game/play/tutorial/run_game_tutorial_controller.h"
#include "game/screens/main/hand_widget.h"
#include "game/shell/game_progress.h"
#include "platform/assets/localization.h"
#include "platform/ui/graphics/sprite_image.h"
#include "tests/game/play/run_screens_test.h"

namespace Purrbit::Testing {
namespace {

using Tutorial = RunGameTutorialController;

class RunTutorialTest : public RunScreensTest {
protected:
    /// The hints resume the planet at their own speed, which these levels do not have.
    static constexpr float LevelSpeed = 40;

    RunTutorialTest() : RunScreensTest(Levels(12, LevelSpeed)) {
        tutorial.Initialize();
        ShowMainScreen();
        Play();
        RunSeconds(0.5);
    }

    /// The hint that the main screen shows; empty when it shows none.
    std::string Hint() const {
        return Shows("pTutorial") ? OnMain("pTutorial/txtTutorial").GetComponent<Label>()->Text() : "";
    }
    static std::string Term(std::string_view term) { return Localization::Translate(term); }
    bool FingerShows() const { return mainScreen.TutorialHand().Object().GetComponent<SpriteImage>()->IsEnabled(); }
    /// Whether the planet stands still over a while of play.
    bool PlanetHolds() {
        // Exact equality works because a held planet's angle is not touched at all. The check
        // itself plays 0.3 seconds, so a jump under way goes on during it.
        const float angle = control.PlanetAngle();
        RunSeconds(0.3);
        return control.PlanetAngle() == angle;
    }
    /// Fish of the level, credited to the counter.
    void Fish(int count) {
        // The event is raised directly, with no fish object in the level. The fish rule answers
        // within the call, so a test can read the level straight afterwards without running a
        // frame.
        for (int i = 0; i < count; ++i) control.FishReceived.Raise();
    }
    /// A jump, then a tap at its top.
    void Boost() {
        JumpHigh();
        Tap();
    }

    // As a member of the derived class it is built after the base's control, screens and model,
    // and destroyed before them.
    RunGameTutorialController tutorial{control, screens, model};
};

TEST_F(RunTutorialTest, TheJumpHintHoldsThePlanetUntilTheJumpAndTheFourthFishEndsTheFirstLevel) {
    control.TutorialPart(TutorialPartTypes::OneTapSeqWithText);
    EXPECT_EQ(Hint(), Term(Tutorial::OneJumpTerm));
    EXPECT_TRUE(FingerShows());
    EXPECT_TRUE(PlanetHolds());

    Tap();
    EXPECT_FALSE(FingerShows());
    EXPECT_EQ(control.PlanetSpeed(), 60) << "whatever the level's own speed";
    EXPECT_FALSE(PlanetHolds());
    EXPECT_EQ(Hint(), Term(Tutorial::TakeOllJumpTerm));

    // Three fish leave both the level and the hint as they were; the fourth moves the model to
    // level 2 and clears the hint.
    Fish(3);
    EXPECT_EQ(model.CurrentLevel(), 1);
    EXPECT_EQ(Hint(), Term(Tutorial::TakeOllJumpTerm));
    Fish(1);
    EXPECT_EQ(model.CurrentLevel(), 2) << "the level ends at once";
    EXPECT_EQ(Hint(), "");
}

TEST_F(RunTutorialTest, APauseHoldsThePlanetThroughTapsThatWereNotAskedFor) {
    control.TutorialPart(TutorialPartTypes::Pause);
    EXPECT_EQ(Hint(), "");
    EXPECT_FALSE(FingerShows());
    Tap();
    // The unasked tap still makes the cat jump. Landing first lets the tap after SetTutorTypeOne
    // count as a new jump from the ground.
    RunUntilLanded();
    EXPECT_TRUE(PlanetHolds());

    control.SetTutorTypeOne();
    Tap();
    EXPECT_FALSE(PlanetHolds());
    EXPECT_EQ(Hint(), "") << "only the jump hint asks for the fish";
}

TEST_F(RunTutorialTest, TheTwoTapHintWaitsForTheBoostAndGoesWithIt) {
    control.TutorialPart(TutorialPartTypes::TwoTapSeqWithText);
    EXPECT_EQ(Hint(), Term(Tutorial::TwoJumpTerm));
    EXPECT_TRUE(FingerShows());
    Tap();
    // The boost below has to start from the ground, so the single jump is played out first.
    RunUntilLanded();
    EXPECT_TRUE(PlanetHolds()) << "a jump is not what was asked";

    Boost();
    EXPECT_EQ(Hint(), "");
    EXPECT_FALSE(FingerShows());
    EXPECT_FALSE(PlanetHolds());
}

/// An obstacle's hint, which a trigger before it has armed the right tap for.
struct ObstacleCase {
    // Becomes the suffix of the test's name, so it must be unique among the cases and hold
    // letters, digits or underscores.
    const char* name;
    TutorialPartTypes armedBy;
    TutorialPartTypes hint;
    std::string_view term;
    // The move that the hint asks for: a boost when true, a single tap when false.
    bool boost;
    // Chooses whether the test removes the hint by a death or by finishing the level.
    bool endsByDeath;
};

class ObstacleHintTest : public RunTutorialTest, public WithParamInterface<ObstacleCase> {};

TEST_P(ObstacleHintTest, StaysThroughTheTapsUntilTheLevelEndsOrTheCatDies) {
    const ObstacleCase& hint = GetParam();
    control.TutorialPart(hint.armedBy);
    control.TutorialPart(hint.hint);
    EXPECT_EQ(Hint(), Term(hint.term));
    EXPECT_TRUE(PlanetHolds());

    // The asked move takes away the finger but not the text, unlike the plain two-tap hint, whose
    // text goes with the boost.
    hint.boost ? Boost() : Tap();
    EXPECT_FALSE(FingerShows());
    EXPECT_EQ(Hint(), Term(hint.term));
    Tap();
    EXPECT_FALSE(PlanetHolds());
    EXPECT_EQ(Hint(), Term(hint.term));
    RunUntilLanded();

    if (hint.endsByDeath) {
        DieOnce();
        EXPECT_EQ(Hint(), "");
        // Either branch has to bring the run back into play, by a replay or by the end of the
        // slide, before the next trigger can be tried.
        control.Replay();
        RunSeconds(0.5);
    } else {
        Score();
        EXPECT_EQ(Hint(), "");
        FinishSlide();
    }
    // After an obstacle's hint the fish are no longer asked for.
    control.TutorialPart(TutorialPartTypes::OneTapSeqWithText);
    // In a fresh tutorial this tap would turn the jump hint into the one about the fish; here the
    // text just goes.
    Tap();
    EXPECT_EQ(Hint(), "");
}

INSTANTIATE_TEST_SUITE_P(Hints, ObstacleHintTest,
                         Values(ObstacleCase{"Stick", TutorialPartTypes::CloudOneTap, TutorialPartTypes::PalkaText,
                                             Tutorial::JumpTreeTerm, false, true},
                                ObstacleCase{"Saw", TutorialPartTypes::CloudTwoTap, TutorialPartTypes::TwoTapSeq,
                                             Tutorial::JumpSawTerm, true, false}),
                         [](const TestParamInfo<ObstacleCase>& info) { return std::string(info.param.name); });

TEST_F(RunTutorialTest, TheFishOfTheFirstLevelCountOverItsTriesButOnlyInPlay) {
    // The rule does not ask whether the tutorial is over.
    Core().EnableTag(GameProgress::TutorialComplete, true);
    // The count outlives the death: 2 fish before it, none of the 5 after it, then 1 makes 3 and 1
    // more makes 4, which ends the level.
    Fish(2);
    DieOnce();
    Fish(5);
    EXPECT_EQ(model.CurrentLevel(), 1) << "fish that land after the death do not count";

    control.Replay();
    RunFrames();
    Fish(1);
    EXPECT_EQ(model.CurrentLevel(), 1);
    Fish(1);
    EXPECT_EQ(model.CurrentLevel(), 2);

    FinishSlide();
    // Four fish would have ended level 1.
    Fish(4);
    EXPECT_EQ(model.CurrentLevel(), 2) << "only the first level ends by its fish";
}

}  // namespace
}  // namespace Purrbit::Testing
