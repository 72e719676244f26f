/*
 * Exercises small interface controls on a test canvas: scalers, docking, a spinner, progress
 * fills, pointer checks and the drag threshold. A test typically changes the screen, the clock or
 * a value, lets frames run so that the components react, and then reads the resulting transform or
 * fill. Where no frame is run between a call and its check, the effect has to be immediate.
 */
#include "framework/ui/controls/ui_empty_graphic.h"
#include "framework/ui/controls/ui_progress_bar.h"
#include "framework/ui/controls/ui_rotate_it.h"
#include "framework/ui/input/drag_threshold_util.h"
#include "framework/ui/input/ui_click_filter.h"
#include "framework/ui/input/ui_input_extensions.h"
#include "framework/ui/layout/ui_aspect_ratio_scaler.h"
#include "framework/ui/layout/ui_bring_to_front.h"
#include "framework/ui/layout/ui_content_scaler.h"
#include "framework/ui/layout/ui_dock_in_safe_area.h"
#include "framework/ui/layout/ui_raw_image_scaler.h"
#include "platform/device/screen.h"
#include "platform/runtime/time.h"
#include "platform/ui/canvas/canvas_scaler.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/sprite_image.h"
#include "platform/ui/input/ui_input.h"
#include "tests/support/canvas_fixture.h"

namespace Quorvel {
namespace {

using namespace ::testing;
using namespace Platform::Testing;
using FillImageUtility::FillProgress;

using ControlsTest = WithCanvas<EngineTest>;

TEST_F(ControlsTest, ScalersFollowTheSizeOfCanvasAndImage) {
    SceneObject& content = Add<UIContentScaler>(root, {10, 10}, {0, 0}).Object();
    RawImage& image = Add<RawImage>(root, {100, 10}, {0, 0});
    image.SetUvRect(Rect::FromSize({0.5f, 0}, {1, 2}));
    image.Object().AddComponent<UIRawImageScaler>();

    Screen::SetSize({1080, 2340});
    image.GetRectTransform().SetSize({200, 10});
    RunFrames();
    // The two axes are scaled independently, so the factors differ slightly.
    EXPECT_FLOAT_EQ(content.LocalScale().x, 0.96f);
    EXPECT_FLOAT_EQ(content.LocalScale().y, 0.9605911f);
    // Only the width of the uv rect follows the new size, from 1 to 20; its offset and height stay
    // as set.
    EXPECT_EQ(image.UvRect(), Rect::FromSize({0.5f, 0}, {20, 2}));
}

TEST_F(ControlsTest, CanvasMatchFollowsTheNearestShapeOfScreen) {
    const auto& scaler = root.AddComponent<CanvasScaler>();
    auto& aspect = root.AddComponent<UIAspectRatioScaler>();
    // The close pairs sit on either side of a switch. With width 1080, heights 1570 and 1600 are
    // ratios of about 1.45 and 1.48, where the match drops from 1 to 0.5; 1810 and 1840 are about
    // 1.68 and 1.70, where it drops to 0.
    const std::pair<int, float> cases[] = {{1440, 1},    {1570, 1}, {1600, 0.5f}, {1728, 0.5f},
                                           {1810, 0.5f}, {1840, 0}, {1920, 0},    {2340, 0}};
    for (const auto& [height, match] : cases) {
        Screen::SetSize({1080, height});
        aspect.UpdateAspectRatio();
        EXPECT_EQ(scaler.MatchWidthOrHeight(), match) << height;
    }
}

TEST_F(ControlsTest, DockingMovesOnlyWhatSticksOutAboveOrBelow) {
    RectTransform& safe = RectTransform::Create(root, "Safe", {1000, 1000});
    root.AddComponent<UIRootView>({safe, safe, safe});
    SceneObject& doubled = root.CreateChild("Doubled");
    doubled.SetLocalScale(2);

    // The safe area reaches from -500 to 500, and a 50 unit element under the doubled parent
    // covers 100, so 50 to each side of its centre. At -480 its edge is at -530, 30 too low, and
    // it moves to -450. At x 490 it sticks out sideways and is left alone.
    const std::pair<Vector2, float> cases[] = {{{0, -480}, -450}, {{0, 470}, 450}, {{0, 100}, 100}, {{490, 100}, 100}};
    for (const auto& [start, endY] : cases) {
        // Halved because the parent's scale doubles local positions.
        const SceneObject& element = Add<UIDockInSafeArea>(doubled, {50, 50}, start / 2.0f).Object();
        RunFrames();
        EXPECT_THAT(element.Position(), IsAt(start.x, endY));
    }
}

TEST_F(ControlsTest, SpinnerTurnsInStoppedTimeWhileItIsEnabled) {
    // Scaled time stands still, so the spinner must turn by unscaled time.
    Time::SetScale(0);
    UIRotateIt& spinner = Add<UIRotateIt>(root, {10, 10}, {0, 0}, 200.0f);
    RunSeconds(2.5);
    spinner.SetEnabled(false);
    RunSeconds(1);
    // 200 degrees a second for 2.5 seconds makes 500; the second spent disabled adds nothing. The
    // angle is not wrapped at 360.
    EXPECT_NEAR(spinner.Object().LocalRotation(), 500, 5);
}

TEST_F(ControlsTest, ElementComesToTheFrontEachTimeItAppears) {
    SceneObject& element = Add<UIBringToFront>(root, {10, 10}, {0, 0}).Object();
    // Pushes the element back to index 0, so index 1 at the end proves that reappearing moved it
    // last.
    root.CreateChild("Later");
    element.SetActive(false);
    element.SetActive(true);
    EXPECT_EQ(element.SiblingIndex(), 1);
}

TEST_F(ControlsTest, FillIsAnimatedOnlyInTheGivenDirections) {
    SpriteImage& image = Add<SpriteImage>(root, {100, 10}, {0, 0});
    auto& bar = image.Object().AddComponent<UIProgressBar>({.imgFill = image});
    bar.SetValue(0.5f, true);
    EXPECT_EQ(image.FillAmount(), 0.5f);
    // A difference of 0.005 is too small to start a tween, and the fill keeps its exact old value.
    EXPECT_FALSE(FillProgress(0.505f, image).IsActive());
    EXPECT_EQ(image.FillAmount(), 0.5f);

    bar.SetValue(-1, AnimDirection::Both);
    RunFrames(9);
    // Halfway from 0.5 down to 0, so the -1 is expected to count as an empty bar and not as a
    // target farther away.
    EXPECT_NEAR(image.FillAmount(), 0.25f, 0.03f);

    const float halfway = image.FillAmount();
    FillProgress(halfway, image);
    RunSeconds(1);
    EXPECT_EQ(image.FillAmount(), halfway) << "asking for where it is stops the running tween";
}

TEST_F(ControlsTest, FilledWidthIsAShareOfTheRootAndNoLessThanTheLeast) {
    const RectTransform& track = RectTransform::Create(root, "Track", {400, 20});
    RectTransform& filled = RectTransform::Create(root, "Filled", {0, 16});
    // Half of the track's 400 is 200; the height of 16 is untouched.
    Await(FillProgress(0.5f, filled, track).AsTask());
    EXPECT_THAT(filled.SizeDelta(), IsAt(200, 16));

    FillProgress(1, filled, track);
    // Started with no frame after the call before it, so this one has to win over the fill towards
    // 1. A share of 0 would give width 0, which the last argument raises to 30.
    FillProgress(0, filled, track, AnimDirection::Default, 1, Ease::Linear, 30);
    RunSeconds(1);
    EXPECT_THAT(filled.SizeDelta(), IsAt(30, 16));
}

TEST_F(ControlsTest, FilteredPointerTestLooksThroughToAMarkedElement) {
    using namespace UiInputExtensions;
    using enum PointerOverUIResult;
    // The marked element covers x from -50 to 50 and is created first, so the wider unmarked one,
    // from -200 to 200, lies over it.
    Add<UIEmptyGraphic>(root, {100, 100}, {0, 0}).Object().AddComponent<UIClickFilter>();
    // The graphic draws nothing yet still catches the pointer.
    EXPECT_TRUE(Add<UIEmptyGraphic>(root, {400, 100}, {0, 0}).GetMesh().IsEmpty());

    // At 0 the filtered test looks through the unmarked element and finds the marked one. At 150
    // only the unmarked one is hit, so the results differ. At 300 there is nothing under the
    // pointer.
    const std::tuple<float, PointerOverUIResult, PointerOverUIResult> cases[] = {
        {0, OnUI, OnUI}, {150, OnUI, OnFilteredUI}, {300, PassUI, PassUI}};
    for (const auto& [x, plain, filtered] : cases) {
        Tap({x, 0});
        EXPECT_TRUE(IsAnyClickPresent() && IsUserAnytherePressed() && IsMouseDownOrTouchBegan());
        EXPECT_EQ(IsPointerOverUIObject(), plain) << x;
        EXPECT_EQ(IsPointerOverUIObject(true), filtered) << x;
    }

    // Moving without pressing, once the taps are over, must not count as a click or touch.
    Input::MovePointer({1, 1});
    RunFrames();
    EXPECT_FALSE(IsAnyClickPresent() || IsUserAnytherePressed() || IsMouseDownOrTouchBegan());
}

TEST_F(ControlsTest, DragThresholdOnlyGrowsWithDensity) {
    // In plain proportion, 30 at 480 dpi would mean 7.5 at 120; the expected 10 shows that a low
    // density does not shrink the threshold.
    for (const auto& [dpi, threshold] : {std::pair(120.0f, 10), std::pair(480.0f, 30)}) {
        Screen::SetDpi(dpi);
        // A fresh component is added after the density is set, and it has applied the threshold by
        // the time the frames have run.
        root.AddComponent<DragThresholdUtil>();
        RunFrames();
        EXPECT_EQ(UiInput::DragThreshold(), threshold);
    }
}

}  // namespace
}  // namespace Quorvel
