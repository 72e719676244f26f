/*
 * Follows a player's answer through the rating window: the stars light one after another, then
 * five open the store page while fewer bring up the dislike panel with its offer to write a mail.
 * Links and mails are caught by RecordedApps, where the tests read them. The answer comes back
 * through the fixture's args, and the controller remembers that one was given. Waits between tap
 * and check matter, because the stars and the panel appear over time.
 */
#include "game/scenes/windows/rate_us_window.h"

#include "framework/client/core/core_config.h"
#include "game/scenes/windows/message_window.h"
#include "game/screens/message/common_window_screen.h"
#include "game/screens/rate_us/rate_us_screen.h"
#include "game/services/backend/fake_backend.h"
#include "game/shell/rate_us/rate_us_controller.h"
#include "platform/assets/localization.h"
#include "platform/device/device.h"
#include "platform/device/recorded_apps.h"
#include "platform/runtime/engine.h"
#include "platform/ui/graphics/sprite_image.h"
#include "tests/game/windows/windows_test.h"

namespace Purrbit::Testing {
namespace {

class RateUsWindowTest : public WindowsTest {
protected:
    // The message window is bound too, because the rating opens it when there is no mail client.
    RateUsWindowTest() {
        SceneContainer().BindInstance(config);
        SceneContainer().Bind<FakeBackend>().As<IBackendService>();
        SceneContainer().Bind<RateUsController>().AsInterfaces();
        Bind<RateUsScreen>(view);
        Bind<CommonWindowScreen>(message);
        Register();
    }

    void Open() {
        // Asks for RateUsWindow although the fixture binds RateUsScreen. The stack takes both for
        // the same screen and lists it as RateUsScreen.
        Await(Screens().ShowAsync<RateUsWindow>(args));
        RunSeconds(0.5);
    }
    bool IsOpen() const { return Screens().IsInStack<RateUsWindow>(); }
    // Reads the answer through args, which Open() hands to the window. The tests ask for it once
    // the window has closed.
    RateUsResult Result() const { return *args.result; }
    static RecordedApps& Apps() { return Engine::Instance<RecordedApps>(); }

    /// How many stars are lit.
    int Lit() const {
        int lit = 0;
        for (int star = 1; star <= 5; ++star) {
            const SceneObject& button = *view.Object().Find(fmt::format("wRateUs/Stars/btStar{}", star));
            // Adds one for a star at full alpha and nothing for a fainter one, so a star still
            // fading does not count.
            lit += button.Find("ui_star")->GetComponent<SpriteImage>()->Alpha() == 1;
        }
        return lit;
    }
    bool Disliked() const { return view.Object().Find("wDislike")->IsActiveSelf(); }

    const CoreConfig config;
    RateUsArgs args;
    RateUsView& view = BuildRateUsWindow(Root());
    CommonWindowView& message = BuildMessageWindow(Root());
};

TEST_F(RateUsWindowTest, ThreeStarsLightInTurnAndThenOfferTheMail) {
    Open();
    Click("btStar3");
    EXPECT_EQ(Lit(), 1) << "the first lights at the tap";
    // Comes while the first three are still lighting. The counts below stop at 3, so the rating
    // stays at the first tap.
    Click("btStar5");
    // The stars follow about 0.15 seconds apart: one at the tap, two after 0.15 and three after
    // 0.3. The dislike panel has not come up by then, but is there 0.4 seconds later.
    RunSeconds(0.15);
    EXPECT_EQ(Lit(), 2);
    RunSeconds(0.15);
    EXPECT_EQ(Lit(), 3);
    EXPECT_FALSE(Disliked());
    RunSeconds(0.4);
    EXPECT_TRUE(Disliked());
    EXPECT_EQ(Lit(), 3) << "the tap on the fifth changed nothing";

    Click("btCloseDislikeWindow");
    RunFrames();
    EXPECT_FALSE(IsOpen());
    // Closing the dislike panel still confirms, since a star was given. Cancelled is the result
    // when the window closes without one.
    EXPECT_EQ(Result(), RateUsResult::Confirmed);
    EXPECT_THAT(Apps().links, IsEmpty());
}

TEST_F(RateUsWindowTest, FiveStarsOpenTheStorePageAndClose) {
    Open();
    Click("btStar5");
    RunSeconds(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Result(), RateUsResult::Confirmed);
    EXPECT_THAT(Apps().links, ElementsAre(config.rateUrlAndroid));
}

TEST_F(RateUsWindowTest, ClosingWithoutAStarCancelsAndTheNextShowingStartsAfresh) {
    for (const bool byBack : {true, false}) {
        Open();
        EXPECT_EQ(Lit(), 0);
        EXPECT_FALSE(Disliked());
        if (byBack) {
            PressBack();
        } else {
            Click("RateUs/wRateUs/btClose");
            RunFrames();
        }
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Result(), RateUsResult::Cancelled);

        Open();
        Click("btStar1");
        RunSeconds(1);
        EXPECT_TRUE(Disliked());
        // The back key that cancelled a window without a star gives Confirmed here, because the
        // star came first.
        PressBack();
        EXPECT_EQ(Result(), RateUsResult::Confirmed);
        // Fresh arguments, so that the second round cannot read the answer of the first.
        args = {};
    }
}

TEST_F(RateUsWindowTest, MailWithoutAClientLeavesTheMessageOpenAndTheWindowClosed) {
    Open();
    Click("btStar2");
    RunSeconds(1);
    Click("btContact");
    ASSERT_THAT(Apps().mails, SizeIs(1));
    EXPECT_EQ(Apps().mails.front().body,
              fmt::format("Version: {}\nPlatform: {}\n\n\n{}\n-----\n", Device::Version(), Device::PlatformName(),
                          Localization::Translate(RateUsScreen::EMailBodyTerm)));
    EXPECT_FALSE(IsOpen());

    // From here on the mail finds no taker, and the rating has to fall back on the message.
    Apps().hasMailClient = false;
    Open();
    Click("btStar4");
    RunSeconds(1);
    Click("btContact");
    RunFrames(2);
    // The rating has left the stack and the message stays alone on it. The change from one to the
    // other logs a single error, which the next check expects.
    EXPECT_EQ(StackText(), "[stack=CommonWindowScreen]");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("this is not top screen")));
}

TEST_F(RateUsWindowTest, ControllerStopsOfferingItAfterAStar) {
    auto& controller = SceneContainer().Resolve<IRateUsController>();
    // Returns without a task to await, so the half second after it lets the window open.
    controller.ShowRateUs(false);
    RunSeconds(0.5);
    Click("btStar5");
    RunSeconds(1);
    controller.ShowRateUs(false);
    RunFrames(2);
    EXPECT_FALSE(IsOpen());
    // With true the controller opens the window despite the star already given, which the call
    // with false above no longer did.
    controller.ShowRateUs(true);
    RunFrames(2);
    EXPECT_TRUE(IsOpen()) << "the settings still open it";
}

TEST_F(RateUsWindowTest, LooksFinishedInEveryLanguage) {
    LookInEveryLanguage("Rating", [this] { Open(); }, [this] { PressBack(); });
    // The dislike panel has no way in of its own, so each look goes through two stars and waits a
    // second for the panel.
    LookInEveryLanguage(
        "Dislike",
        [this] {
            Open();
            Click("btStar2");
            RunSeconds(1);
        },
        [this] { PressBack(); });
}

}  // namespace
}  // namespace Purrbit::Testing
