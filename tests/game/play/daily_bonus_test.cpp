/*
 * Covers two parts of the main screen: the daily bonus, which is a free offer of the shop handed
 * over through the gift window, and the tablet, from which a planet is bought. The bonus tests
 * follow the button's label, the run state and the fish from the press to the opened gift. The
 * tablet tests read its height, as the tablet must be raised before its purchase event counts.
 * Both press buttons where the button matters and raise the view's event directly where the
 * handler must refuse by itself.
 */
#include "game/screens/tablet/tablet_view.h"
#include "game/shell/game_progress.h"
#include "platform/assets/localization.h"
#include "tests/game/play/run_screens_test.h"

namespace Purrbit::Testing {
namespace {

/// What the daily bonus pays.
constexpr double BonusFish = 10;

class DailyBonusTest : public RunScreensTest {
protected:
    // The bonus is switched on before the main screen is shown, so that the screen comes up with
    // it.
    DailyBonusTest() {
        Localization::SetCurrentLanguage("English");
        Core().EnableTag(GameProgress::DailyBonus, true);
        ShowMainScreen();
    }
    // The language is global, not part of the fixture. It is put back because a test here changes
    // it, which would otherwise reach the tests that run later.
    ~DailyBonusTest() override { Localization::SetCurrentLanguage("English"); }

    // The qualified name is needed because this method hides the Label type inside the class.
    std::string Label() const { return OnMain("DayBonus/txtTimer").GetComponent<Purrbit::Label>()->Text(); }
    bool Due() { return bank.CanPurchase(Offer("3001")); }
    /// The rate-us window that follows the bonus is not in this run; asking for it is logged.
    void ExpectRateUsAsked() { EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RateUs"))); }
};

TEST_F(DailyBonusTest, TheBonusIsTakenOnceADayPaysThroughTheGiftAndCountsDownWhileTimeStands) {
    EXPECT_EQ(Label(), Localization::Translate("All/openR"));
    Localization::SetCurrentLanguage("Russian");
    EXPECT_EQ(Label(), Localization::Translate("All/openR")) << "at once";
    // The line above would also hold if neither the label nor the translation had changed, so this
    // one rules out the earlier text.
    EXPECT_NE(Label(), "Take!");

    Press("DayBonus/btClick");
    RunFrames();
    EXPECT_EQ(Fish(), BonusFish) << "paid by the shop, with no popup";
    EXPECT_TRUE(RewardWindowOpen());
    EXPECT_FALSE(Due());
    EXPECT_NE(Label(), Localization::Translate("All/openR"));
    OpenGift();
    EXPECT_EQ(State(), RunStateType::Menu) << "the window gives back the state it found";
    EXPECT_EQ(Fish(), BonusFish) << "the gift of the bonus pays nothing more";
    ExpectRateUsAsked();

    Press("DayBonus/btClick");
    RunSeconds(1);
    EXPECT_FALSE(RewardWindowOpen()) << "not due";
    EXPECT_EQ(Fish(), BonusFish);

    // The next day comes while a window stands time still.
    Time::SetScale(0);
    float remain = 0;
    // Fills remain with the seconds until the offer is due again. The clock then skips one second
    // beyond that.
    bank.CanPurchase(Offer("3001"), remain);
    Clock().Skip(FromSeconds(remain + 1.0));
    // The time scale is 0 here, so the label can change only if its refresh runs on real time. A
    // little over a second gives it time for that.
    RunSeconds(1.1);
    EXPECT_EQ(Label(), Localization::Translate("All/openR"));
}

TEST_F(DailyBonusTest, APressIsIgnoredWhileTheRunIsBusyAndBuysNothing) {
    Play();
    Score();
    RunFrames();
    ASSERT_EQ(State(), RunStateType::WaitMove) << "sliding";
    // Raises the event itself, so the refusal is tested in the handler and does not depend on what
    // the button lets through.
    views.dailyBonus.Click.Raise();
    RunFrames();
    EXPECT_FALSE(RewardWindowOpen());
    FinishSlide();
    EXPECT_EQ(State(), RunStateType::Play) << "the slide has ended as usual";
    // The press was dropped, not kept for later: the end of the slide opens no window.
    EXPECT_FALSE(RewardWindowOpen());

    for (const RunStateType busy : {RunStateType::WaitDeathChoice, RunStateType::OneActionHappens}) {
        runState.SetCurrentState(busy);
        views.dailyBonus.Click.Raise();
        RunFrames();
        EXPECT_FALSE(RewardWindowOpen());
        EXPECT_EQ(State(), busy);
    }
    EXPECT_EQ(Fish(), 0);
    EXPECT_TRUE(Due()) << "still to be taken";
}

TEST_F(DailyBonusTest, ABonusTakenInPlayStopsThePlanetAndGivesPlayBack) {
    Play();
    Press("DayBonus/btClick");
    RunFrames();
    ASSERT_TRUE(RewardWindowOpen());
    // The gift window borrows the state that holds the planet, hence speed 0. Opening the gift
    // must restore both Play and the speed of 60, whereas a bonus taken from the menu returns to
    // Menu.
    EXPECT_EQ(State(), RunStateType::WaitMove);
    EXPECT_EQ(control.PlanetSpeed(), 0);
    OpenGift();
    EXPECT_EQ(State(), RunStateType::Play);
    EXPECT_EQ(control.PlanetSpeed(), 60);
    ExpectRateUsAsked();
}

class TabletTest : public RunScreensTest {
protected:
    // 0 when the tablet is raised and TabletView::YValue when it is lowered; values between them
    // belong to a slide.
    float Height() const { return RectTransform::Of(*tabletView.Object().Find("Tablet")).AnchoredPosition().y; }
};

TEST_F(TabletTest, LoweringAClosedTabletPlaysNothingAndRaisingAnOpenOneStartsFromTheBottom) {
    tablet.TabletMove(false);
    RunFrames();
    EXPECT_FLOAT_EQ(Height(), TabletView::YValue);

    tablet.TabletMove(true);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Height(), 0);
    tablet.TabletMove(true);
    // Read without a frame in between: raising an open tablet puts it at the bottom at once, and
    // the half second after that brings it up again.
    EXPECT_FLOAT_EQ(Height(), TabletView::YValue) << "the slide plays again";
    RunSeconds(0.5);

    tablet.TabletMove(false);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Height(), TabletView::YValue);
    tablet.TabletMove(false);
    RunFrames();
    EXPECT_FLOAT_EQ(Height(), TabletView::YValue) << "no second slide down";
}

TEST_F(TabletTest, OnlyARaisedTabletBuysItsPlanet) {
    GiveFish(100);
    ShowMainScreen();
    Press("rightButton");
    // Waits for the planet change to come to rest as well as for the new index. The half second
    // after it lets the tablet slide up.
    RunUntil([this] { return planetChange.ReturnStateMove() && model.CurrentPlanetIndex() == 1; });
    RunSeconds(0.5);
    ASSERT_FLOAT_EQ(Height(), 0);

    tablet.TabletMove(false);
    RunSeconds(0.5);
    // As a stray binding of the scene could.
    tabletView.OnTryBuyPlanet.Raise();
    RunSeconds(1);
    // The 100 fish would be enough, as the purchase further down leaves 0. It is the lowered
    // tablet that prevents this one.
    EXPECT_FALSE(model.IsPlanetOpened(1));

    tablet.TabletMove(true);
    RunSeconds(0.5);
    tabletView.OnTryBuyPlanet.Raise();
    RunUntil([this] { return model.IsPlanetOpened(1); });
    EXPECT_EQ(Fish(), 0);
}

TEST_F(TabletTest, ShortOfFishTheBankOpensAndTheTabletWaitsForTheNextPress) {
    // One fish short of the price of 100, so the press opens the bank instead of the planet.
    GiveFish(99);
    ShowMainScreen();
    Press("rightButton");
    RunUntil([this] { return planetChange.ReturnStateMove() && model.CurrentPlanetIndex() == 1; });
    RunSeconds(0.5);

    tabletView.OnTryBuyPlanet.Raise();
    RunFrames();
    EXPECT_TRUE(screens.IsInStack<BankScreen>());
    EXPECT_FALSE(model.IsPlanetOpened(1));
    EXPECT_EQ(Fish(), 99) << "nothing is paid";

    Await(screens.HideAsync<BankScreen>());
    // Completes the price, yet nothing is bought by itself. The purchase needs a new press, for
    // which the tablet has stayed raised.
    GiveFish(1);
    EXPECT_FLOAT_EQ(Height(), 0) << "the tablet is still up";
    tabletView.OnTryBuyPlanet.Raise();
    RunUntil([this] { return model.IsPlanetOpened(1); });
    EXPECT_EQ(Fish(), 0);
}

}  // namespace
}  // namespace Purrbit::Testing
