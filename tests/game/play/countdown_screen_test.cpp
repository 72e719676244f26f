/*
 * Drives the screen that offers a dead cat a revival, by pressing its real buttons and letting
 * time run. A test starts with DieWithProgressToLose and ends the countdown by paying, by an
 * advertisement, by giving up or by waiting. It then checks the outcome with ExpectRevived, which
 * wants level 8, or ExpectFallenBack, which wants the slide to level 6. Whatever covers the
 * countdown holds it by setting the time scale to 0, so the tests read Time::Scale together with
 * the timer text.
 */
#include "platform/device/input.h"
#include "tests/game/play/run_screens_test.h"

namespace Purrbit::Testing {
namespace {

/// What a revival costs on the first planet, and what an advertisement pays besides, as the fixture's tables say.
constexpr double Price = 30;
constexpr double Bonus = 15;

class CountdownTest : public RunScreensTest {
protected:
    /// The cat has died on level 8, past the checkpoint of level 6.
    void DieWithProgressToLose() {
        PlayAt(8, 6);
        DieOnce();
        RunFrames();
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
        // lines still run after it.
        ASSERT_TRUE(Counting());
        ASSERT_EQ(State(), RunStateType::WaitDeathChoice);
    }

    bool Counting() const { return screens.IsInStack<CountdownScreen>(); }
    // The path starts at the countdown view and must name an object with a Button, since both
    // lookups are dereferenced directly.
    const Button& ButtonAt(std::string_view path) const {
        return *countdownView.Object().Find(path)->GetComponent<Button>();
    }
    void PressPay() { Press(ButtonAt("Panel/btPayFish")); }
    void PressWatch() { Press(ButtonAt("Panel/btWatchAds")); }
    void PressLose() { Press(ButtonAt("LoseProgress/btLoseProgress")); }
    std::string TimerText() const {
        return countdownView.Object().Find("Panel/Timer/txtTimer")->GetComponent<Label>()->Text();
    }
    bool NoAdvertShown() const {
        return countdownView.Object().Find("Panel/btWatchAds/NoAdvert")->IsActiveInHierarchy();
    }
    /// Back on the level that the cat died on, or fallen back to the checkpoint.
    void ExpectRevived() {
        RunUntil([this] { return State() == RunStateType::Play; });
        EXPECT_EQ(model.CurrentLevel(), 8);
    }
    void ExpectFallenBack() {
        // Must be read before FinishSlide, which ends the state that proves the cat is on its way
        // back.
        EXPECT_EQ(State(), RunStateType::WaitMove) << "sliding back";
        FinishSlide();
        EXPECT_EQ(model.CurrentLevel(), 6);
    }
};

TEST_F(CountdownTest, WithNoPressTheProgressIsLostAfterTenSecondsOfPlayTime) {
    DieWithProgressToLose();
    // The timer rounds down: a frame into the ten seconds slightly less than 10 is left, which
    // shows as 9. After nine more seconds less than 1 is left, so it shows 0 while the countdown
    // is still open.
    EXPECT_EQ(TimerText(), "9") << "from the first frame, the whole seconds left";
    Input::PressBack();
    RunFrames(2);
    EXPECT_TRUE(Counting()) << "the back key does nothing";

    RunSeconds(9);
    EXPECT_TRUE(Counting());
    EXPECT_EQ(TimerText(), "0");
    // A stop of time stops the countdown.
    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_TRUE(Counting());
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_FALSE(Counting());
    EXPECT_THAT(Heard(), Contains(LevelEvent("no_revival", 1, 8)));
    ExpectFallenBack();
}

TEST_F(CountdownTest, ThePriceRevivesAndOneFishShortOpensTheBankWhileTheCountdownStands) {
    DieWithProgressToLose();
    GiveFish(Price - 1);
    // Moves the timer off its starting value, so that the later comparison with left can tell a
    // countdown that went on from one that began again.
    RunSeconds(3);
    const std::string left = TimerText();
    PressPay();
    EXPECT_TRUE(screens.IsInStack<BankScreen>());
    EXPECT_TRUE(Counting()) << "under the bank";
    EXPECT_EQ(Time::Scale(), 0);
    // Twice the length of the whole countdown, so it would have run out if the bank did not hold
    // it.
    RunSeconds(20);
    EXPECT_TRUE(Counting());

    Button* close = nullptr;
    for (Button* button : bankView.Object().GetComponentsInChildren<Button>()) {
        if (button->Object().Name() == "btClose") close = button;
    }
    ASSERT_NE(close, nullptr);
    Press(*close);
    RunFrames();
    EXPECT_FALSE(screens.IsInStack<BankScreen>());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(TimerText(), left) << "it goes on from where it stood";
    EXPECT_EQ(Fish(), Price - 1);

    // The refused press took nothing: 29 fish and 1 more make exactly the price of 30, and paying
    // leaves 0.
    GiveFish(1);
    PressPay();
    EXPECT_FALSE(Counting());
    RunFrames();
    EXPECT_EQ(Fish(), 0);
    EXPECT_THAT(Heard(), Contains(LevelEvent("pay_revival", 1, 8)));
    ExpectRevived();
}

TEST_F(CountdownTest, ABankThatCannotShowLeavesTheCountdownRunning) {
    screens.Unregister(bankScreen);
    DieWithProgressToLose();
    // There are no fish to pay with, so the press asks for the bank. Time must not be stopped for
    // a screen that never opens, or the countdown would hang.
    PressPay();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BankScreen")));
    EXPECT_EQ(Time::Scale(), 1);
    const std::string left = TimerText();
    RunSeconds(2);
    EXPECT_NE(TimerText(), left);
    PressLose();
    EXPECT_FALSE(Counting()) << "its buttons still answer";
}

TEST_F(CountdownTest, APendingAdvertisementHoldsTheCountdownAndItsButtons) {
    DieWithProgressToLose();
    EXPECT_TRUE(NoAdvertShown());
    PressWatch();
    EXPECT_EQ(adverts.rewardedShown, 0) << "none is ready";
    EXPECT_TRUE(Counting());

    adverts.rewarded = true;
    adverts.RewardAdReady.Raise(true);
    EXPECT_FALSE(NoAdvertShown());
    // Enough fish to pay, so that PressPay below is refused because of the advertisement and not
    // for lack of money.
    GiveFish(Price);
    PressWatch();
    EXPECT_EQ(adverts.rewardedShown, 1);
    EXPECT_EQ(Time::Scale(), 0);
    const std::string left = TimerText();

    // The player cannot choose again while the advertisement is on.
    PressPay();
    PressLose();
    PressWatch();
    RunSeconds(15);
    EXPECT_TRUE(Counting());
    EXPECT_EQ(Fish(), Price);
    EXPECT_EQ(adverts.rewardedShown, 1);
    EXPECT_EQ(TimerText(), left);
    EXPECT_EQ(State(), RunStateType::WaitDeathChoice);
}

TEST_F(CountdownTest, AWatchedAdvertisementRevivesWithBonusFishAndOneClosedEarlyFallsBack) {
    adverts.rewarded = true;
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        DieWithProgressToLose();
        // Taken anew in each pass because the watched advertisement of the first pass leaves its
        // 15 fish behind. The second pass must add nothing to them.
        const double fish = Fish();
        PressWatch();
        // Stands for the advertisement's end; the argument says whether it was watched to the end.
        // The countdown closes and time runs again within this call, before another frame.
        adverts.RewardAdShown.Raise(watched);
        EXPECT_FALSE(Counting());
        EXPECT_EQ(Time::Scale(), 1);
        RunFrames();
        EXPECT_EQ(Fish(), fish + (watched ? Bonus : 0));
        if (watched) {
            ExpectRevived();
        } else {
            ExpectFallenBack();
        }
    }
}

}  // namespace
}  // namespace Purrbit::Testing
