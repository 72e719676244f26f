/*
 * Opens the reward window over a running level and follows it through the tap, the fish's flight,
 * the payment and the return to play. A Reward icon raised on the character, or a direct call to
 * VisibleEffect, puts the run into WaitMove; the tap opens the gift, and the fish set off before
 * the money arrives. The fixture wires the controller by hand to small animators whose clips do
 * nothing. The tests then disturb this course with a stopped clock, a death, a slide, a second
 * gift or a pause, and read the run state, the planet and the fish balance.
 */
#include "game/play/reward/reward_controller.h"

#include "framework/client/finance/i_finance_model.h"
#include "framework/client/finance/rewards/rewards.h"
#include "game/play/pickups/fish_reward_move.h"
#include "game/shell/rate_us/rate_us_controller.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/device/input.h"
#include "tests/game/play/game_control_fixture.h"

namespace Purrbit::Testing {
namespace {

/// What the rate-us prompt is asked.
struct RateUsAsked final : IRateUsController {
    // Only the flag is kept and no prompt opens, so an empty list means that nobody asked, and one
    // entry means one request.
    void ShowRateUs(bool force) override { asked.push_back(force); }

    std::vector<bool> asked;
};

/// Reads the fish at a pause, as the save does: after the run scene has heard of it.
struct SaveAtPause final : Component {
    explicit SaveAtPause(IFinanceModel& finance) : finance(finance) {}
    // Only the way into a pause is recorded, so a pause and its resume add one entry: the balance
    // that a save at that moment would hold.
    void OnApplicationPause(bool paused) override {
        if (paused) saved.push_back(finance.Soft());
    }

    IFinanceModel& finance;
    std::vector<double> saved;
};

// Each transition's target is an index into the states: "idle" leads to 0, Closed, and "action" to
// 1, Opened. Reordering the states would change what the triggers do.
Asset<AnimatorController> Gift() {
    return std::make_shared<const AnimatorController>(
        AnimatorController{.name = "Gift",
                           .states = {{.name = "Closed", .clip = "Closed"}, {.name = "Opened", .clip = "Opened"}},
                           .transitions = {{.trigger = "idle", .to = 0}, {.trigger = "action", .to = 1}}});
}

// Triggers reach Idle at index 1 and Happy at index 2; none leads back to Walk. The tests compare
// these state names with what the animator reports.
Asset<AnimatorController> Cat() {
    return std::make_shared<const AnimatorController>(
        AnimatorController{.name = "Cat",
                           .states = {{.name = "Walk", .clip = "Walk"},
                                      {.name = "Idle", .clip = "Idle"},
                                      {.name = "Happy", .clip = "Happy"}},
                           .transitions = {{.trigger = "Idle", .to = 1}, {.trigger = "Happy", .to = 2}}});
}

/// Clips that play nothing, for the animator's states.
void Clips(SceneObject& object, std::initializer_list<const char*> names) {
    // The names have to match the clip fields of the controllers above, which refer to their clips
    // by string.
    auto& clips = object.AddComponent<ClipPlayer>();
    for (const char* name : names) clips.AddClip(name, {.duration = 1}, [](float) {});
}

Template RewardFish() {
    return Template("RewardFish", [](SceneObject& root) {
        root.AddComponent<FishRewardMove>({.speed = 2, .point = {2, 5, 0}, .fishScaleCurve = {{0, 1}, {1, 0.5f}}});
    });
}

// What one gift from the Reward icon is expected to pay. The daily bonus shows its fish without
// paying this sum.
constexpr double Gift100 = 100;
constexpr float PopIn = 0.3f;

/// The window over the run of the game control's tests: three levels at the given speed.
class RewardControllerTest : public GameControlTest {
protected:
    explicit RewardControllerTest(float speed = 60) : GameControlTest(Levels(3, speed)) {
        flyRewards.Inject(Finance(), audio);
        reward.Inject(rateUs, control, character, runState, {animator}, flyRewards, audio, Finance());
        // The cat and the gift each get their clips before the controller that names them.
        Clips(cat, {"Walk", "Idle", "Happy"});
        animator.SetController(Cat());
        Clips(giftAnimator.Object(), {"Closed", "Opened"});
        giftAnimator.SetController(Gift());
        RunFrames();
    }

    double Fish() const { return finance.Soft(); }
    bool IsOpen() const { return windowObject.IsActiveSelf(); }
    // Flying fish are counted as children of the controller's object, so the number falls back to
    // 0 when they have flown and are gone.
    int FlyingFish() const { return flyRewards.Object().ChildCount(); }
    /// Runs until the window asks for the tap.
    void RunUntilAsked() {
        // Both the prompt and the panel's exact full size are needed, so a tap made after this
        // wait comes when the pop-in is over.
        RunUntil([this] { return prompt.IsActiveInHierarchy() && panel.LocalScale() == Vector3(1); });
        RunFrames();
    }
    void TapScreen() {
        // The tap goes to a fixed point on the screen and not to the bounds of the gift or the
        // prompt.
        Input::Tap({100, 100});
        RunFrames();
    }
    /// Taps, and lets the window play out.
    void Open() {
        // The window has to be open or due to open by itself, since this wait ends only when the
        // prompt shows.
        RunUntilAsked();
        TapScreen();
        RunUntil([this] { return !IsOpen(); });
    }

    IFinanceModel& finance = project.Resolve<IFinanceModel>();
    RateUsAsked rateUs;
    // The order of these members matters, as they are built from top to bottom: the panel is a
    // child of the window, and the references given to the reward controller need the window,
    // panel, animator and prompt to exist.
    SceneObject& windowObject = root.CreateChild("RewardWindow");
    SceneObject& panel = windowObject.CreateChild("Panel");
    Animator& giftAnimator = panel.CreateChild("Gift").AddComponent<Animator>();
    SceneObject& prompt = panel.CreateChild("TapToOpen");
    FlyRewardsController& flyRewards = root.CreateChild("FlyRewards").AddComponent<FlyRewardsController>(RewardFish());
    RewardController& reward = root.CreateChild("Reward").AddComponent<RewardController>(
        RewardController::References{.window = windowObject,
                                     .transformParent = panel,
                                     .giftAnimatorController = giftAnimator,
                                     .prompt = prompt,
                                     .outInvisible = Ease::OutBack,
                                     .duration = PopIn});
};

TEST_F(RewardControllerTest, RewardIconStopsThePlanetWaitsForATapThenPaysOnceAndLetsTheFishFly) {
    EXPECT_FALSE(IsOpen()) << "closed until asked";
    Play();
    TurnTo(5);
    character.OnOpenIcon.Raise(IconNames::Menu);
    EXPECT_FALSE(IsOpen()) << "only the Reward icon opens it";

    character.OnOpenIcon.Raise(IconNames::Reward);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(State(), RunStateType::WaitMove);
    EXPECT_EQ(control.PlanetSpeed(), 0);
    EXPECT_EQ(animator.StateName(), "Idle");
    const float standing = control.PlanetAngle();

    // However long the player waits.
    RunSeconds(20);
    // At a speed of 60 the planet would have turned by 1200 in these twenty seconds, so an
    // unchanged angle shows that it really stands.
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(State(), RunStateType::WaitMove);
    EXPECT_EQ(control.PlanetAngle(), standing);
    EXPECT_EQ(giftAnimator.StateName(), "Closed");
    EXPECT_EQ(Fish(), 0);

    TapScreen();
    EXPECT_EQ(giftAnimator.StateName(), "Opened");
    EXPECT_EQ(animator.StateName(), "Happy");
    EXPECT_FALSE(prompt.IsActiveSelf());
    // These steps bracket the times after the tap: no fish at 1.4 seconds, fish at 1.6, still no
    // money then, and the money in by 2.1.
    RunSeconds(1.4);
    EXPECT_EQ(FlyingFish(), 0);
    RunSeconds(0.2);
    EXPECT_GT(FlyingFish(), 0);
    EXPECT_EQ(Fish(), 0) << "paid half a second after the fish set off";
    RunSeconds(0.5);
    EXPECT_EQ(Fish(), Gift100);
    EXPECT_TRUE(IsOpen());

    RunUntil([this] { return !IsOpen(); });
    EXPECT_EQ(State(), RunStateType::Play);
    EXPECT_EQ(control.PlanetSpeed(), 60);
    // Three more seconds of play would bring out a second payment, which would make the balance
    // 200.
    RunSeconds(3);
    EXPECT_EQ(Fish(), Gift100);
    EXPECT_GT(control.PlanetAngle(), standing) << "the planet turns again";
    EXPECT_TRUE(rateUs.asked.empty());
}

TEST_F(RewardControllerTest, DailyBonusInTheMenuPaysNothingHereAndEndsWithTheRateUsPrompt) {
    ASSERT_EQ(State(), RunStateType::Menu);
    // The bonus is started by a direct call, with no icon and from the menu, so the window has to
    // give back Menu and not Play.
    reward.VisibleEffect(nullptr, true);
    EXPECT_EQ(State(), RunStateType::WaitMove);
    Open();
    EXPECT_EQ(State(), RunStateType::Menu);
    EXPECT_EQ(Fish(), 0);
    // One entry that is false: the prompt was asked for once and not forced. A gift from the icon
    // asks for none.
    EXPECT_THAT(rateUs.asked, ElementsAre(false));
    RunSeconds(2);
    EXPECT_EQ(FlyingFish(), 0) << "its fish have flown";
}

TEST_F(RewardControllerTest, TheWindowKeepsItsPaceWhileTimeStands) {
    Play();
    character.OnOpenIcon.Raise(IconNames::Reward);
    // The clock stops after the window has been asked for, so the pop-in, the tap and the closing
    // must all run without scaled time.
    Time::SetScale(0);
    RunUntilAsked();
    TapScreen();
    RunUntil([this] { return !IsOpen(); }, 10);
    EXPECT_EQ(panel.LocalScale(), Vector3(0));
    // The scale is global and has to be 1 again before the test ends. The delay before the payment
    // runs on scaled time, so the fish arrive only in the second that follows.
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(Fish(), Gift100) << "the payment waits for time to run";
}

// The parameter is the level's speed, and its sign is the direction in which the planet turns.
class BackwardRewardTest : public RewardControllerTest, public WithParamInterface<float> {
protected:
    BackwardRewardTest() : RewardControllerTest(GetParam()) {}
};

TEST_P(BackwardRewardTest, ThePlanetGoesOnAtSixtyInTheLevelsDirection) {
    Play();
    TurnTo(5);
    character.OnOpenIcon.Raise(IconNames::Reward);
    Open();
    // Only the sign of the level's speed is kept. A level at -45 goes on at -60 after the window,
    // and one at 90 goes on at 60.
    const float direction = GetParam() < 0 ? -1.0f : 1.0f;
    EXPECT_EQ(control.PlanetSpeed(), 60 * direction);

    // It turns that way, so that the level comes to its end.
    const float angle = control.PlanetAngle();
    RunSeconds(1);
    // The margin of 3 is a twentieth of a second's turn at 60, which leaves room for uneven
    // frames.
    EXPECT_NEAR(control.PlanetAngle() - angle, 60 * direction, 3);
}

// The speeds lie on both sides of 60, so a window that merely restored the level's own speed would
// fail; -60 tests the direction alone.
INSTANTIATE_TEST_SUITE_P(LevelSpeeds, BackwardRewardTest, Values(45.0f, 90.0f, -45.0f, -60.0f, -90.0f));

TEST_F(RewardControllerTest, CatThatDiesUnderTheWindowIsNotBroughtBackToPlay) {
    Play();
    JumpHigh();
    character.OnOpenIcon.Raise(IconNames::Reward);
    // In the air the cat falls on, and onto an enemy.
    Die();
    // The state that death leaves is read and not spelled out. It must differ from WaitMove, or
    // the check after the window could not tell whether the window had overwritten it.
    const RunStateType afterDeath = State();
    ASSERT_NE(afterDeath, RunStateType::WaitMove);

    Open();
    EXPECT_EQ(State(), afterDeath);
    EXPECT_EQ(Fish(), Gift100);
    TakeScreenErrors();
}

TEST_F(RewardControllerTest, SlideThatIsDueWaitsForTheWindowAndThenRuns) {
    Play();
    JumpHigh();
    // Scoring in the air makes the slide due at the landing, which then happens under the open
    // window.
    Score();
    character.OnOpenIcon.Raise(IconNames::Reward);
    const Vector3 planetAt = planet.Position();
    RunUntilLanded();
    RunSeconds(1);
    EXPECT_EQ(State(), RunStateType::WaitMove);
    EXPECT_EQ(planet.Position(), planetAt) << "no slide under the window";

    Open();
    FinishSlide();
    EXPECT_EQ(model.CurrentLevel(), 2);
    EXPECT_EQ(State(), RunStateType::Play);
    TakeScreenErrors();
}

TEST_F(RewardControllerTest, GiftDuringASlideOpensAfterItAndGivesBackPlay) {
    Play();
    Score();
    RunFrames();
    // The slide and the window share WaitMove, so this is checked before the icon is raised, and
    // IsOpen tells the two apart afterwards.
    ASSERT_EQ(State(), RunStateType::WaitMove) << "sliding";

    // The daily bonus would be turned away here; a gift touched on the way waits.
    character.OnOpenIcon.Raise(IconNames::Reward);
    EXPECT_FALSE(IsOpen());
    RunUntil([this] { return IsOpen(); });
    EXPECT_EQ(model.CurrentLevel(), 2) << "once the next level has begun";
    EXPECT_FALSE(LevelObjects().empty());
    EXPECT_EQ(State(), RunStateType::WaitMove);

    Open();
    EXPECT_EQ(State(), RunStateType::Play);
    EXPECT_EQ(Fish(), Gift100);
    TakeScreenErrors();
}

TEST_F(RewardControllerTest, TwoGiftsOpenOneAfterTheOther) {
    Play();
    character.OnOpenIcon.Raise(IconNames::Reward);
    // The second gift comes while the first window is open. It has to be kept for later, neither
    // dropped nor merged into one payment.
    character.OnOpenIcon.Raise(IconNames::Reward);
    Open();
    EXPECT_EQ(Fish(), Gift100);
    RunFrames();
    EXPECT_TRUE(IsOpen()) << "the second";
    Open();
    EXPECT_EQ(Fish(), 2 * Gift100);
    // Play comes back only after the last gift in the queue.
    EXPECT_EQ(State(), RunStateType::Play);
}

TEST_F(RewardControllerTest, PauseBeforeTheTapPaysTheGiftOnceAndBeforeTheSave) {
    auto& save = SceneObject::Create("Save").AddComponent<SaveAtPause>(finance);
    // Kept across scenes, the object would outlive the test with its reference to the finance
    // model, so the test destroys it at the end.
    save.Object().KeepAcrossScenes();
    Play();
    character.OnOpenIcon.Raise(IconNames::Reward);
    RunUntilAsked();

    // The first pause pays the waiting gift and the second must add nothing, so both entries are
    // 100 and not 100 and 200.
    for (int pause = 0; pause < 2; ++pause) {
        GetEngine().SetPaused(true);
        GetEngine().SetPaused(false);
    }
    EXPECT_THAT(save.saved, ElementsAre(Gift100, Gift100));

    // The window goes on as it was, and its fish fly without paying again.
    EXPECT_TRUE(IsOpen());
    TapScreen();
    RunSeconds(1.6);
    EXPECT_GT(FlyingFish(), 0);
    RunUntil([this] { return !IsOpen(); });
    RunSeconds(1);
    EXPECT_EQ(Fish(), Gift100);

    // Between the tap and the payment, the fish in flight are owed in their turn.
    character.OnOpenIcon.Raise(IconNames::Reward);
    RunUntilAsked();
    TapScreen();
    // At 1.6 seconds after the tap the fish are in the air and the payment is still to come, so
    // the pause falls between the two and has to pay at once.
    RunSeconds(1.6);
    GetEngine().SetPaused(true);
    GetEngine().SetPaused(false);
    EXPECT_EQ(save.saved.back(), 2 * Gift100);
    RunUntil([this] { return !IsOpen(); });
    // The balance stays at 200 once the window has closed: the payment made at the pause replaces
    // the one that was due.
    EXPECT_EQ(Fish(), 2 * Gift100);
    save.Object().Destroy();
}

}  // namespace
}  // namespace Purrbit::Testing
