/*
 * Checks two widgets of the main screen: the tutorial finger with its looping taps, and the shop
 * buttons that shrink away for play from a later session on. The tests go through ShownInSession,
 * which stores the session number before it builds the screen, and then read object scales frame
 * by frame or after a wait.
 */
#include "framework/engine/settings/stored_value.h"
#include "game/scenes/screens/main_screen_builder.h"
#include "game/screens/main/hand_widget.h"
#include "game/screens/main/hide_button_in_game_widget.h"
#include "game/screens/main/main_screen_view.h"
#include "platform/animation/animator.h"
#include "platform/runtime/time.h"
#include "platform/ui/graphics/sprite_image.h"
#include "tests/game/screens/screens_fixture.h"

namespace Purrbit::Testing {
namespace {

class WidgetsTest : public ScreensTest {
protected:
    /// A main screen that starts in a session of that number.
    MainScreenView& ShownInSession(int session) {
        // Written before the views are added, so that the widget finds the number whether it reads
        // it when built or in its first frame.
        StoredValue<int>(HideButtonInGameWidget::SESSIONNUMBER, 0).SetValue(session);
        MainScreenView& view = AddMainScreenViews(core).main;
        view.Object().SetActive(true);
        view.OpenDayBonusButton(true);
        view.OpenBetterOffer(true);
        view.SetPackPurchased(false);
        RunFrames();
        return view;
    }

    static float ScaleOf(const MainScreenView& view, std::string_view path) {
        return view.Object().Find(path)->LocalScale().x;
    }

    /// Samples the finger's scale over one loop: how many times it swells.
    static int TapsIn(HandWidget& hand, WidgetsTest& test) {
        SceneObject& finger = hand.Object();
        int taps = 0;
        bool swollen = false;
        // Counts rising edges: a tap is counted in the frame in which the scale passes 1.05, and
        // no other until it has dropped back. The 50 frames have to match one loop, or taps of the
        // next would be counted too.
        for (int frame = 0; frame < 50; ++frame) {
            test.RunFrames();
            const bool now = finger.LocalScale().x > 1.05f;
            if (now && !swollen) ++taps;
            swollen = now;
        }
        return taps;
    }
};

TEST_F(WidgetsTest, TheFingerTapsOnceOrTwiceALoopAndOnlyOneLoopRuns) {
    HandWidget& hand = ShownInSession(0).TutorialHand();
    auto& image = *hand.Object().GetComponent<SpriteImage>();
    EXPECT_FALSE(image.IsEnabled());

    Time::SetScale(0);
    hand.TwoTapSeq();
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_EQ(TapsIn(hand, *this), 2) << "a loop of 1.09 seconds, while time stands still";
    // Started while the two-tap loop still runs: were that one left alive, its swellings could be
    // counted as well.
    hand.OneTapSeq();
    EXPECT_EQ(TapsIn(hand, *this), 1) << "the two-tap loop has been replaced";

    hand.DisableFinger();
    EXPECT_FALSE(image.IsEnabled());
    // The finger may stop in the middle of a swelling, so the scale is compared with its value at
    // that moment and not with 1. EnableFinger is what has to bring it back to 1.
    const float left = hand.Object().LocalScale().x;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(hand.Object().LocalScale().x, left) << "nothing taps any more";
    hand.DisableFinger();
    hand.EnableFinger();
    EXPECT_FLOAT_EQ(hand.Object().LocalScale().x, 1);
}

TEST_F(WidgetsTest, TheShopButtonsStayInPlayInTheFirstSession) {
    MainScreenView& view = ShownInSession(0);
    // Session 0 counts as the first, so this call must leave both scales at 1.
    view.HideButtonInGame().Hide();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(view, "DayBonus/btClick"), 1);
    EXPECT_FLOAT_EQ(ScaleOf(view, "BetterOffer/btBetterOffer"), 1);
}

TEST_F(WidgetsTest, TheShopButtonsLeaveForPlayInALaterSessionAndComeBackInTheMenu) {
    MainScreenView& view = ShownInSession(3);
    auto& animator = *view.Object().Find("BetterOffer")->GetComponent<Animator>();
    view.HideButtonInGame().Hide();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(view, "DayBonus/btClick"), 0);
    EXPECT_FLOAT_EQ(ScaleOf(view, "BetterOffer/btBetterOffer"), 0);
    EXPECT_FALSE(animator.IsEnabled());

    view.HideButtonInGame().Show();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(ScaleOf(view, "DayBonus/btClick"), 1);
    EXPECT_TRUE(animator.IsEnabled());
}

}  // namespace
}  // namespace Purrbit::Testing
