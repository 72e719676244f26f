/*
 * Feeds pointer, back-key and window-size changes to the engine and checks what a frame then sees.
 * Input is queued when it is made, becomes visible during the next frame and is gone in the one
 * after. The screen tests check the arithmetic of the bars around the picture.
 */
#include "platform/device/input.h"

#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "tests/support/engine_test.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = PointerEvent::Kind;

using InputTest = EngineTest;
using ScreenTest = EngineTest;

std::vector<Kind> Kinds() {
    std::vector<Kind> kinds;
    for (const PointerEvent& event : Input::PointerEvents()) kinds.push_back(event.kind);
    return kinds;
}

TEST_F(InputTest, TapInsideOneFrameReachesAReaderThatCameFirst) {
    std::vector<Kind> seen;
    // Subscribed before the tap, to show that even an early reader in the input phase sees both
    // events of the coming frame.
    const Connection reader = GetEngine().On(FramePhase::Input, [&] { seen = Kinds(); });
    Input::Tap({5, 7});
    EXPECT_THAT(Kinds(), IsEmpty());

    RunFrames();
    EXPECT_THAT(seen, ElementsAre(Kind::Down, Kind::Up));
    EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPointerReleased() && !Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vector2(5, 7));
    RunFrames();
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(InputTest, EventsThatNobodyReadDoNotTurnUpLater) {
    Input::Tap({});
    Input::PressBack();
    RunFrames(2);
    EXPECT_THAT(Kinds(), IsEmpty());
    EXPECT_FALSE(Input::IsBackHeld());
}

TEST_F(InputTest, LeavingTheGameCancelsAPressAndItsReleaseIsDropped) {
    // Going to the background ends the press with a Cancel, so the later release has no press to
    // belong to.
    Input::PressPointer({});
    Device::SetInBackground(true);
    Device::SetInBackground(false);
    Input::ReleasePointer({});
    RunFrames();
    EXPECT_THAT(Kinds(), ElementsAre(Kind::Down, Kind::Cancel));
}

TEST_F(InputTest, EachBackPressIsHeldForOneFrame) {
    Input::PressBack();
    Input::PressBack();
    // Two presses made before the same frame are spread over two frames instead of merging.
    for (const bool held : {true, true, false}) {
        RunFrames();
        EXPECT_EQ(Input::IsBackHeld(), held);
    }
}

TEST_F(ScreenTest, ResizedWindowGetsBarsAndKeepsTheAspect) {
    int changes = 0;
    const Connection counter = Screen::Changed().Subscribe([&] { ++changes; });
    Screen::FitInto({1000, 480});
    Screen::FitInto({1000, 480});
    EXPECT_EQ(changes, 1);
    // The height of 480 allows a width of 480 * 9 / 16 = 270, which leaves (1000 - 270) / 2 = 365
    // on each side.
    EXPECT_EQ(Screen::Viewport(), Rect::FromSize({365, 0}, {270, 480}));
    // Across, 0.5 * 1000 - 365 = 135. Up, the fraction counts from the top: 480 - 0.25 * 480 =
    // 360.
    EXPECT_EQ(Screen::FromWindowFraction({0.5f, 0.25f}), Vector2(135, 360));

    Screen::FitInto({0, 0});
    Screen::FitInto({540, 1000});
    EXPECT_EQ(Screen::Viewport(), Rect::FromSize({0, 20}, {540, 960}));
    EXPECT_EQ(Screen::SafeArea(), Rect::FromSize({0, 0}, {540, 960}));
}

}  // namespace
}  // namespace Platform::Testing
