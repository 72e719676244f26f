/*
 * Starts button, dot, wobble and hiding effects on a live canvas, then reads them back as scale,
 * alpha, rotation and click counts. A press or a direct call begins an effect, RunSeconds plays
 * it, and the expectations sample it part-way and after its end. The sample times are chosen
 * around the durations of the effects, so a changed duration means moving them too.
 */
#include "game/play/effects/button_animations_component.h"
#include "game/play/effects/circle_selector.h"
#include "game/play/effects/set_active_false_on_start.h"
#include "game/play/effects/shake_component.h"
#include "platform/runtime/time.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/sprite_image.h"
#include "tests/support/canvas_fixture.h"

namespace Purrbit {
namespace {

using namespace ::testing;
using namespace Platform::Testing;

class EffectsTest : public WithCanvas<EngineTest> {
protected:
    // The members are built before this body, so its frame already runs with the button and its
    // animations in place.
    EffectsTest() { RunFrames(); }

    // Reads 1 at rest, 0 when hidden and more than 1 in the middle of a shake.
    float ScaleOf(const Button& it) const { return it.Object().LocalScale().x; }

    /// Taps the button, and counts its clicks.
    void Press() { Tap({0, 0}); }

    // Centred on the point that Press taps. The members below refer to it, so it has to be
    // declared first.
    Button& button = Add<Button>(root, {200, 200}, {0, 0});
    int clicks = 0;
    Connection counted = button.Clicked.Subscribe([this] { ++clicks; });
    ButtonAnimationsComponent& animations = button.Object().AddComponent<ButtonAnimationsComponent>(
        ButtonAnimationsComponent::References{.button = button, .buttonRect = button.Object()});
};

TEST_F(EffectsTest, AClickShakesOnceAndAnotherDuringTheShakeDoesNotStartOneAgain) {
    Press();
    RunSeconds(0.1);
    EXPECT_GT(ScaleOf(button), 1.01f);
    Press();
    // At 0.3 seconds the first shake of 0.25 is over. One begun by the second press at 0.1 would
    // run until 0.35 and still show here.
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1) << "the first shake has ended, and no second one began";
    EXPECT_EQ(clicks, 2);

    Press();
    RunSeconds(0.1);
    EXPECT_GT(ScaleOf(button), 1.01f) << "after the shake the next click shakes again";
}

TEST_F(EffectsTest, AShakeGoesOnWhileTimeIsStopped) {
    // With scaled time stopped, the scale can move only if the shake counts unscaled time.
    Time::SetScale(0);
    Press();
    RunSeconds(0.1);
    EXPECT_GT(ScaleOf(button), 1.01f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
}

TEST_F(EffectsTest, AHiddenButtonTakesNoClickUntilItIsShownInFull) {
    animations.InInvisible();
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(ScaleOf(button), 0);
    Press();
    EXPECT_EQ(clicks, 0);

    animations.OutInvisible();
    RunSeconds(0.1);
    EXPECT_FALSE(button.IsInteractable()) << "not while it grows";
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
    Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EffectsTest, AShakeCannotUndoAHideAndAKilledShakeLeavesNoFlagBehind) {
    Press();
    // A fifth of the way into the shake, so the hide has a running one to replace.
    RunSeconds(0.05);
    animations.InInvisible();
    // A shake asked for by code, as a scene binding can, finds the button not interactable.
    animations.ShakeScale();
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(ScaleOf(button), 0) << "the hide has run to its end";

    animations.OutInvisible();
    RunSeconds(0.3);
    // This press comes after the button is back in full. Had the killed shake left its busy flag
    // set, the click would count but the scale would stay at 1.
    Press();
    RunSeconds(0.1);
    EXPECT_GT(ScaleOf(button), 1.01f) << "the shake that the hide killed does not block the next";
}

TEST_F(EffectsTest, APopInIsNotInterruptedByClicks) {
    animations.OpenButton();
    RunSeconds(0.4);
    const float during = ScaleOf(button);
    EXPECT_LT(during, 1.2f);
    Press();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
    EXPECT_EQ(clicks, 1);
    // No frame runs between these calls and their checks, so the scale has to change at once.
    animations.SetScale(false);
    EXPECT_FLOAT_EQ(ScaleOf(button), 0);
    animations.SetScale(true);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
}

TEST_F(EffectsTest, ShowingAButtonAgainDoesNotMultiplyItsShakes) {
    // If each round left another click handler behind, one press would ask for several shakes.
    for (int time = 0; time < 3; ++time) {
        button.Object().SetActive(false);
        button.Object().SetActive(true);
    }
    Press();
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1) << "one shake of 0.25 seconds";
}

TEST_F(EffectsTest, ASelectionDotDimsAtOnceAndFadesInUnscaledTime) {
    auto& image = Add<SpriteImage>(root, {20, 20}, {300, 0});
    CircleSelector dot(image);
    dot.SetAlphaLow();
    EXPECT_FLOAT_EQ(image.Alpha(), 0.1f);

    Time::SetScale(0);
    // False fades up to 1, and true down to 0.1.
    dot.SetAlpha(false);
    RunSeconds(0.25);
    // The band excludes both ends of the fade, 0.1 and 1, so it proves movement without fixing the
    // easing.
    EXPECT_THAT(image.Alpha(), AllOf(Gt(0.2f), Lt(0.95f)));
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(image.Alpha(), 1);
    dot.SetAlpha(true);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.1f);
}

TEST_F(EffectsTest, AWobbleStartsOnceAndStopsUpright) {
    SceneObject& element = Add<SpriteImage>(root, {20, 20}, {0, 300}).Object();
    auto& wobble =
        element.AddComponent<ShakeComponent>(ShakeComponent::References{.rectTransform = element, .shakeTime = 1});
    wobble.Rotatin();
    RunSeconds(0.25);
    // A restart here would be only 0.25 seconds into its swing at the next check, short of the
    // full 25 degrees.
    wobble.Rotatin();
    RunSeconds(0.25);
    EXPECT_NEAR(element.LocalRotation(), -25, 0.5f) << "half a swing to one side, whatever the second call";
    RunSeconds(1);
    EXPECT_NEAR(element.LocalRotation(), 25, 0.5f);
    RunSeconds(1);
    EXPECT_NEAR(element.LocalRotation(), -25, 0.5f) << "and back, for ever";

    wobble.PauseAnimation();
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(element.LocalRotation(), 0);
    wobble.Rotatin();
    RunSeconds(0.5);
    EXPECT_NEAR(element.LocalRotation(), -25, 0.5f) << "it can start again";
}

TEST_F(EffectsTest, AGroupHiddenAtStartLetsThePointerThroughFromItsFirstFrame) {
    SceneObject& cover = Add<CanvasGroup>(root, {400, 400}, {0, 0}).Object();
    auto& group = *cover.GetComponent<CanvasGroup>();
    auto& hider = cover.AddComponent<SetActiveFalseOnStart>(group);
    // Twice the button's width and height and over the same centre, it takes the tap unless its
    // group lets the pointer through.
    Add<SpriteImage>(cover, {400, 400}, {0, 0}).SetRaycastTarget(true);
    Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);

    hider.Show();
    EXPECT_TRUE(group.IsInteractable());
    Press();
    EXPECT_EQ(clicks, 1) << "shown, it stops the pointer";
}

}  // namespace
}  // namespace Purrbit
