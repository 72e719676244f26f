/*
 * Plays tweens on one scene object frame by frame and checks the values they write and the
 * callbacks they run. A frame lasts a sixtieth of a second, so 30 frames are half of a one-second
 * tween. Callbacks leave their marks in a shared list of notes, whose order shows what ran and
 * when. Easing, curves and gradients are evaluated directly, without a scene.
 */
#include "platform/runtime/time.h"
#include "platform/tween/curve.h"
#include "platform/tween/gradient.h"
#include "platform/tween/transform_tweens.h"
#include "tests/support/engine_test.h"

namespace Platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr float Close = 0.002f;

class TweenTest : public Testing::EngineTest {
protected:
    // The callback writes into the fixture through a captured pointer, so it must not run after
    // the fixture is gone.
    std::function<void()> Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    float X() const { return box.Position().x; }

    // One test destroys this object and leaves the reference alone from then on.
    SceneObject& box = SceneObject::Create("Box");
    std::vector<std::string> notes;
};

// Tween and callback are taken by value, so that they live in the coroutine while it is suspended.
Task<> CallAfter(Tween tween, std::function<void()> callback) {
    co_await tween;
    callback();
}

Routine YieldThenCall(Tween tween, std::function<void()> callback) {
    co_yield tween;
    callback();
}

TEST(EaseTest, ShapesMatchTheirNames) {
    // Values follow from the formulas: OutQuad gives 1 - 0.75 * 0.75 = 0.4375, and an unset ease
    // behaves the same. The Back shapes may leave the range from 0 to 1.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},     {Ease::InQuad, 0.0625f},  {Ease::OutQuad, 0.4375f},   {Ease::Unset, 0.4375f},
        {Ease::InOutQuad, 0.125f}, {Ease::InCubic, 0.0156f}, {Ease::OutCubic, 0.5781f},  {Ease::InOutCubic, 0.0625f},
        {Ease::InBack, -0.0641f},  {Ease::OutBack, 0.8174f}, {Ease::InOutBack, -0.0438f}};
    for (const auto& [ease, expected] : atAQuarter) {
        EXPECT_NEAR(Evaluate(ease, 0.25f), expected, Close) << static_cast<int>(ease);
        // Just short of the end, so the formula itself has to approach 1.
        EXPECT_NEAR(Evaluate(ease, 0.9999f), 1, Close) << static_cast<int>(ease);
    }
}

TEST(KeyframeTest, CurvesAndGradientsPassThroughTheirKeysAndLevelOff) {
    // Keys hold time, value and slope, and may come in any order. With slopes 4, 0 and -4 the
    // cubic pieces coincide with the parabola 4t(1 - t).
    const Curve parabola{{1, 0, -4}, {0, 0, 4}, {0.5f, 1}};
    EXPECT_EQ(parabola.Duration(), 1);
    for (const float t : {0.0f, 0.2f, 0.5f, 0.9f}) EXPECT_NEAR(parabola.Evaluate(t), 4 * t * (1 - t), Close);
    EXPECT_EQ(parabola.Evaluate(-1), 0);
    EXPECT_EQ(parabola.Evaluate(2), 0);

    const Gradient fade{{0.75f, Color::Clear()}, {0.25f, Color::White()}};
    EXPECT_EQ(fade.Evaluate(0), Color::White());
    // Halfway between the keys at 0.25 and 0.75, all four channels are halved, alpha included.
    EXPECT_EQ(fade.Evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(fade.Evaluate(1), Color::Clear());
}

TEST_F(TweenTest, StartsAtOnceFromAGivenValueAndEndsExactlyOnAnInactiveObject) {
    box.SetActive(false);
    const Tween tween = Tweens::MoveX(box, 0.1f, 0.5f).From(-1400).OnComplete(Note("done"));
    // The start value is written by From itself, before any frame has run.
    EXPECT_EQ(X(), -1400);
    RunFrames(15);
    // At half time the default ease has covered 0.75 of the way, which leaves about a quarter of
    // -1400.
    EXPECT_NEAR(X(), -350, 0.1f);
    RunFrames(15);
    EXPECT_EQ(X(), 0.1f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, OnlyUnscaledTweensPlayWhileTimeStands) {
    Time::SetScale(0);
    Color color = Color::Black();
    Tweens::To(box, [&] { return color; }, [&](Color value) { color = value; }, Color::White(), 0.1f).SetUnscaled();
    Tweens::MoveX(box, 1, 0.1f).From(0);
    // Moved after the tween has started: if the standing tween still wrote its value, the 5 would
    // be lost.
    box.SetLocalPosition(5, 0);
    RunFrames(6);
    EXPECT_EQ(color, Color::White());
    EXPECT_EQ(X(), 5);
}

TEST_F(TweenTest, TheLaterTweenWritesLastAndLeavesOtherAxesAlone) {
    // Both tweens drive x, towards -2 and 9; the one started last wins. The y of 3 survives
    // because MoveX touches x alone.
    Tweens::Move(box, {-2, 3, 0}, 0.5f);
    Tweens::MoveX(box, 9, 0.5f);
    RunFrames(30);
    EXPECT_EQ(box.Position(), Vector3(9, 3, 0));
}

TEST_F(TweenTest, KillsStopItWhereItIsWithoutCompleting) {
    // By handle, by target and by id, each of which has to stop the same kind of tween.
    const std::function<void(Tween)> kills[] = {[](Tween tween) { tween.Kill(); }, [&](Tween) { Tweens::Kill(box); },
                                                [](Tween) { Tweens::KillById("Slide"); }};
    // Belongs to a child of the box, so it shows that a kill by target does not reach down the
    // hierarchy.
    const Tween bystander = Tweens::Drive(box.CreateChild("Child"), 60, [](float) {});
    for (const auto& kill : kills) {
        const Tween tween =
            Tweens::MoveX(box, 1, 1).From(0).SetEase(Ease::Linear).SetId("Slide").OnComplete(Note("done"));
        RunFrames(30);
        kill(tween);
        // Time enough to finish, had the kill not worked; x must stay at the halfway value.
        RunFrames(60);
        EXPECT_NEAR(X(), 0.5f, Close);
    }
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(bystander.IsActive());
}

TEST_F(TweenTest, WaitersGoOnWhenItCompletesOrLosesItsTarget) {
    // Lives on an object of its own, so the routines go on when the box is destroyed.
    auto& runner = SceneObject::Create("Runner").AddComponent<Component>();
    const Tween brief = Tweens::MoveX(box, 1, 0.1f).OnComplete(Note("callback"));
    const Tween endless = Tweens::MoveY(box, 1, 1).SetLoops(Tween::Endless).OnComplete(Note("never"));
    for (const Tween& tween : {brief, endless}) {
        CallAfter(tween, Note("task")).Forget();
        runner.StartRoutine(YieldThenCall(tween, Note("routine")));
    }
    RunFrames(10);
    // On completion the tween's own callback comes first, then the task, then the routine. The
    // exchange empties the notes for the next check.
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("callback", "task", "routine"));

    box.Destroy();
    RunFrames(2);
    // Losing the target releases both waiters, but it is no completion, so "never" is not noted.
    EXPECT_THAT(notes, ElementsAre("routine", "task"));
    EXPECT_TRUE(endless.AsTask().IsCompleted());
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrowAndSkipAnEndedOwner) {
    auto owner = std::make_unique<Tracked>();
    // Both handlers belong to one tween. The first is skipped because its owner has ended by then,
    // and the second still runs. It kills the tweens of the box, starts many more in the middle of
    // the update, and throws.
    Tweens::MoveX(box, 1, 0.1f).OnComplete(owner.get(), Note("ended owner")).OnComplete([&] {
        Tweens::Kill(box);
        for (int i = 0; i < 50; ++i) Tweens::MoveX(box, 2, 0.1f);
        throw StateError("callback");
    });
    // Due in the same frame as the tween above, which kills it before its callback can run.
    Tweens::MoveY(box, 1, 0.1f).OnComplete(Note("killed"));
    // Reported a single time, so a tween whose setter throws is not played on.
    Tweens::Drive(box, 1, [](float) { throw StateError("setter"); });
    owner.reset();
    // Six frames for the first tween and six for those started by its callback.
    RunFrames(12);
    EXPECT_EQ(X(), 2);
    EXPECT_TRUE(notes.empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("setter"), HasSubstr("callback")));
}

TEST_F(TweenTest, LoopsSwingBackOrAddUp) {
    Tweens::MoveX(box, 1, 0.25f).SetEase(Ease::InQuad).SetLoops(Tween::Endless, LoopType::Yoyo);
    Tweens::LocalRotateBy(box, 90, 0.25f).SetEase(Ease::Linear).SetLoops(Tween::Endless, LoopType::Incremental);
    // With no duration and no last loop, this must not keep a frame from ending.
    Tweens::MoveY(box, 1, 0).SetLoops(Tween::Endless);
    // 50 frames are three loops of 15 and a third of the fourth. The swing is on its way back at
    // 2/3, which InQuad squares to 4/9; the rotation has added up to 3 * 90 + 30.
    RunFrames(50);
    EXPECT_NEAR(X(), 4.0f / 9, Close);
    EXPECT_NEAR(box.LocalRotation(), 300, Close);
}

TEST_F(TweenTest, RotationGoesTheShortWayOrCountsTurns) {
    // The short way from 350 to 10 leads up through 360, so a quarter of it is 5 degrees.
    Tweens::LocalRotate(box, 10, 1).From(350).SetEase(Ease::Linear);
    RunFrames(15);
    EXPECT_NEAR(NormalizeAngle(box.LocalRotation()), 355, Close);
    RunFrames(45);
    EXPECT_EQ(box.LocalRotation(), 10);

    // Starts at 10 and counts every turn, so halfway is 10 + 4000 / 2.
    Tweens::Rotate(box, 4010, 1, RotateMode::FullTurns).SetEase(Ease::Linear);
    RunFrames(30);
    EXPECT_NEAR(box.Rotation(), 2010, 0.1f);
}

TEST_F(TweenTest, JumpArcsAboveTheLine) {
    box.SetLocalPosition(4, 2);
    Tweens::LocalJump(box, Vector3(0), 2, 1).SetEase(Ease::Linear);
    RunFrames(30);
    // The straight line is at a height of 1 by half time, and the jump adds its full 2 there.
    EXPECT_NEAR(box.Position().y, 3, Close);
    RunFrames(30);
    EXPECT_EQ(box.Position(), Vector3(0));
}

TEST_F(TweenTest, PunchWithoutVibratoPulsesInEveryLoopOfASequence) {
    // The punch of 0.25 seconds and the pause make a loop of 60 frames, as long as one pass of the
    // check below. Only the sequence is set unscaled, and its step follows it.
    const Tween loop = Tweens::NewSequence(box)
                           .Append(Tweens::PunchScale(box, Vector3(0.5f), 0.25f, 0, 0.1f))
                           .AppendInterval(0.75f)
                           .SetLoops(Tween::Endless)
                           .SetUnscaled();
    Time::SetScale(0);
    for (int i = 0; i < 3; ++i) {
        RunFrames(5);
        // Five frames are a third of the punch, where the pulse is at its full 0.5.
        EXPECT_NEAR(box.LocalScale().x, 1.5f, Close);
        RunFrames(25);
        EXPECT_EQ(box.LocalScale(), Vector3(1));
        RunFrames(30);
    }
    loop.Kill();
    RunFrames(5);
    EXPECT_NEAR(box.LocalScale().x, 1, Close);
}

TEST_F(TweenTest, SequenceStepsStartWhereTheLastEndedAndShareAFrame) {
    Tweens::NewSequence(box)
        .Append(Tweens::MoveX(box, 1, 0.005f).OnComplete(Note("first")))
        .AppendCallback(Note("between"))
        .Append(Tweens::MoveX(box, 2, 1).SetEase(Ease::Linear))
        .OnComplete(Note("done"));
    RunFrames();
    // The first step needs 0.005 of the frame's 1/60 second, and the second step uses the rest at
    // once, starting from 1.
    EXPECT_NEAR(X(), 1 + 1 / 60.0f - 0.005f, 1e-4f);
    RunFrames(60);
    EXPECT_THAT(notes, ElementsAre("first", "between", "done"));
}

TEST_F(TweenTest, SequenceEndsWithTheTargetOfAStepOrByItsOwnCallback) {
    SceneObject& doomed = box.CreateChild("Doomed");
    // The step's target is not the sequence's own, yet its loss ends the whole sequence before the
    // callback.
    const TweenSequence orphan =
        Tweens::NewSequence(box).Append(Tweens::MoveX(doomed, 1, 0.2f)).AppendCallback(Note("orphan"));
    const TweenSequence quitter = Tweens::NewSequence(box);
    // The callback kills the sequence that is running it, so the step after it must never move the
    // box.
    quitter.AppendCallback([quitter] { quitter.Kill(); }).Append(Tweens::MoveX(box, 1, 0.1f));
    doomed.Destroy();
    RunFrames(30);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, GoingOverTheCapacityWarnsOnceThroughTheHook) {
    Tweens::SetCapacity(1, 1);
    Tweens::SetLogHook([this](LogLevel, const std::string& message) {
        notes.push_back(message);
        // Returning false keeps the message out of the log, which the last check relies on.
        return false;
    });
    Tweens::MoveX(box, 1, 1);
    Tweens::MoveY(box, 1, 1);
    RunFrames(5);
    EXPECT_THAT(notes, ElementsAre(HasSubstr("2 tweens")));
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
}  // namespace Platform
