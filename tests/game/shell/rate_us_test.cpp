/*
 * Drives the rate-us controller against a test window and checks when the offer is shown again.
 * Offer() asks the controller for the window, and Close() sets the star and goes back; the window
 * then writes its result through the arguments it was shown with. The controller lives in the
 * project container and the window in a scene container built on it, so Wire() creates them in
 * that order and Unwire() drops them in reverse.
 */
#include "framework/ui/ui_module.h"
#include "game/shell/rate_us/rate_us_controller.h"
#include "game/shell/rate_us/rate_us_window.h"
#include "platform/device/preferences.h"
#include "tests/support/data_folder_test.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;

constexpr const char* Key = "RateUsController.rateUsShown";

/// Answers as the rate-us window does: when it hides, whether a star was tapped while it showed.
struct StarWindow : RateUsWindow {
    // Cleared at each showing, so a star tapped in an earlier one does not count again.
    bool starTapped = false;
    bool broken = false;
    // Kept from the last showing, because HideAsync() writes the answer through its result
    // pointer. A successful show must therefore come before a hide.
    std::optional<RateUsArgs> args;

    ScreenStyle Style() const override { return ScreenStyle::Default; }

    Task<> ShowAsync(RateUsArgs shown) override {
        if (broken) throw Error("The window is broken.");
        starTapped = false;
        args = shown;
        co_return;
    }

    Task<> HideAsync() override {
        *args->result = starTapped ? RateUsResult::Confirmed : RateUsResult::Cancelled;
        co_return;
    }
};

class RateUsTest : public DataFolderTest {
protected:
    RateUsTest() { Wire(); }
    ~RateUsTest() override { Unwire(); }

    /// As a start: the controller in the project's container, the window in a scene's.
    void Wire() {
        Container& project = _project.emplace();
        UIModuleExtensions::InstallUIModule(project);
        project.Bind<RateUsController>().AsSelfAndInterfaces();
        project.Initialize();
        Container& scene = _scene.emplace(&project);
        scene.Bind<StarWindow>().AsSelfAndInterfaces();
        scene.Initialize();
        Screens().Resolve(scene);
    }

    void Unwire() {
        // The scene goes first, as it was built with a pointer to the project container.
        _scene.reset();
        _project.reset();
    }

    /// The preferences reach the disk at a pause.
    void RestartGame() {
        // No pause happens here, so the preferences are saved by hand. New containers are built
        // after the restart, which leaves the stored preference as the way for an answer to carry
        // over.
        Prefs().Save();
        Unwire();
        Restart();
        Wire();
    }

    // With force the offer counts as asked for by the player and is shown even after a star.
    void Offer(bool force) {
        _project->Resolve<IRateUsController>().ShowRateUs(force);
        RunFrames();
    }

    void Close(bool starTapped) {
        // The star has to be set before GoBack(), since HideAsync() reads it while the window
        // closes.
        Window().starTapped = starTapped;
        Window().GoBack();
        RunFrames(2);
    }

    bool IsOpen() const { return Screens().IsInStack<RateUsWindow>(); }
    // Counts over the whole log, so a test expects the running total and not the shows since its
    // last step.
    int Shows() const { return static_cast<int>(std::ranges::count(LogLines(), "[UI][StarWindow] Show")); }

    IScreenManager& Screens() const { return _project->Resolve<IScreenManager>(); }
    RateUsController& Controller() { return _project->Resolve<RateUsController>(); }
    StarWindow& Window() { return _scene->Resolve<StarWindow>(); }

private:
    // Mutable so that the const Screens() can resolve from it.
    mutable std::optional<Container> _project;
    std::optional<Container> _scene;
};

TEST_F(RateUsTest, ClosingWithoutAStarOffersTheWindowAgain) {
    Offer(false);
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(Controller().CanShowRateUs());
    Close(false);
    EXPECT_TRUE(Controller().CanShowRateUs());
    EXPECT_FALSE(Prefs().HasKey(Key));

    Offer(false);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Shows(), 2);
}

TEST_F(RateUsTest, AStarEndsTheUnaskedOffersButNotTheAskedOnes) {
    Offer(false);
    Close(true);
    EXPECT_EQ(Prefs().GetInt(Key, 0), 1);
    Offer(false);
    EXPECT_FALSE(IsOpen());

    Offer(true);
    EXPECT_TRUE(IsOpen());
    Close(false);
    EXPECT_EQ(Prefs().GetInt(Key, 0), 1) << "closing unanswered does not take the answer back";
    EXPECT_EQ(Shows(), 2);
}

TEST_F(RateUsTest, RequestsWhileTheWindowIsOpenAreIgnored) {
    Offer(false);
    Offer(true);
    Offer(false);
    EXPECT_EQ(Shows(), 1);
    Close(true);
    // True although a star was given: this tells that no window is open, not that an unasked offer
    // would be shown.
    EXPECT_TRUE(Controller().CanShowRateUs());
}

TEST_F(RateUsTest, TheAnswerOutlivesTheRun) {
    Offer(false);
    Close(true);
    RestartGame();
    Offer(false);
    EXPECT_FALSE(IsOpen());
    Offer(true);
    EXPECT_TRUE(IsOpen());
}

TEST_F(RateUsTest, WindowThatCannotShowCountsAsClosed) {
    Window().broken = true;
    Offer(false);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(Controller().CanShowRateUs());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("The window is broken.")));

    // Now the failure comes earlier, when the window is looked up, and it too must leave the
    // controller ready for the next offer.
    Screens().Unregister(Window());
    Offer(true);
    EXPECT_TRUE(Controller().CanShowRateUs());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cannot find screen of type")));

    Screens().Register(Window());
    Window().broken = false;
    Offer(false);
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(Prefs().HasKey(Key));
}

}  // namespace
}  // namespace Purrbit::Testing
