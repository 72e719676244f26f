/*
 * Plays the cat store by taps and passing time, and checks what the view shows, what the models
 * hold and what the recording run was asked to do. A test sets up fish, owned cats or watched
 * advertisements, calls Open, and moves between cats with Turn, which waits for the slides,
 * because the store ignores the arrows while it moves. Wire acts as a restart: it rebuilds
 * services, models and view and loads the local save, so what is still there afterwards was really
 * written. It also destroys the old view, so nothing taken from View or Cats before it may be used
 * later.
 */
#include "game/scenes/kit/canvases.h"
#include "platform/device/screen.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/cat_store/cat_store_test.h"
#include "tests/support/engine_test.h"

namespace Purrbit::Testing {
namespace {

using StoreTest = CatStoreTest<EngineTest>;

/// A window that the store can lie under, as the bank does.
class OverStore final : public UIScreen<> {
public:
    // With no style and nothing to animate, this window adds nothing of its own to what the test
    // sees of the store being covered and uncovered.
    ScreenStyle Style() const override { return ScreenStyle::None; }

private:
    Task<> ShowAsync() override { co_return; }
    Task<> HideAsync() override { co_return; }
};

// An id that is not in the table gives the table's size, one past the last valid index, so callers
// check the name of the cat they reach.
int IndexOf(const CatDefinitions& table, std::string_view id) {
    const auto& cats = table.CatSkins();
    return static_cast<int>(std::ranges::find(cats, DbEntityId(id), &CatDefinition::id) - cats.begin());
}

TEST_F(StoreTest, OpensOnTheCurrentCatWithTimeStoppedAndClosesByButtonOrBackKey) {
    SetFish(321);
    Open();
    EXPECT_TRUE(View().Object().IsActiveSelf());
    EXPECT_EQ(Store().VisibleCatIndex(), 0);
    // A cat that is owned and chosen has a single space for its status, not an empty text.
    EXPECT_EQ(Shown(Panel().texts.txtStatus), " ");
    EXPECT_THAT(Shown(Panel().texts.txtInfo), HasSubstr("Marcus"));
    EXPECT_THAT(ShownButtons(), ElementsAre("btChoice"));
    EXPECT_TRUE(Panel().choice.IsOn());
    EXPECT_EQ(Shown(View().Scene().txtFishValue), "321");
    EXPECT_EQ(run.timeStops, 1);
    EXPECT_TRUE(run.coloured);
    // On opening, slot 2 is the middle one and slots 1 and 3 are its neighbours. With the first
    // cat shown, the one to the left wraps round to the last of the table.
    EXPECT_EQ(View().Slot(2).Slot().Object().Name(), "Marcus");
    EXPECT_EQ(View().Slot(1).Slot().Object().Name(), Table().CatSkins().back().id.ToString());
    EXPECT_EQ(View().Slot(3).Slot().Object().Name(), "Pearl");

    // The fraction is cut off, not rounded: 12.9 fish show as 12.
    SetFish(12.9);
    EXPECT_EQ(Shown(View().Scene().txtFishValue), "12");

    Click(View().Scene().btClose);
    RunFrames();
    EXPECT_EQ(Store().State(), ScreenState::Hidden);
    EXPECT_FALSE(View().Object().IsActiveSelf());
    // The flag tells the run whether the cat has changed, and here nothing was chosen.
    EXPECT_THAT(run.resumes, ElementsAre(false));
    EXPECT_FALSE(run.coloured);

    // Fish that change while the store is closed do not reach it.
    SetFish(5);
    EXPECT_EQ(Shown(View().Scene().txtFishValue), "12");

    Open();
    Input::PressBack();
    RunFrames(2);
    EXPECT_EQ(Store().State(), ScreenState::Hidden);
    // The back key resumes the run just as the button did, which adds a second false.
    EXPECT_THAT(run.resumes, ElementsAre(false, false));
}

TEST_F(StoreTest, TapsDoNotReachWhatLiesBehindTheStore) {
    SceneObject& behind = Kit::AddCanvas(SceneObject::Create("Behind"), "MainScreen", ViewOrder::MainScreen);
    Button& button = RectTransform::CreateStretched(behind, "btBehind").Object().AddComponent<Button>();
    int clicks = 0;
    const Connection onClick = button.Clicked.Subscribe([&clicks] { ++clicks; });
    Open();
    Input::Tap(Screen::FromWindowFraction({0.5f, 0.45f}));
    RunFrames();
    EXPECT_EQ(clicks, 0);

    Click(View().Scene().btClose);
    RunFrames();
    // The same point is tapped with the store open and closed. The click that arrives now shows
    // that the first tap was stopped by the store and did not simply miss the button.
    Input::Tap(Screen::FromWindowFraction({0.5f, 0.45f}));
    RunFrames();
    EXPECT_EQ(clicks, 1);
}

// Walks through the table to one cat of each kind and compares the buttons, the status and the
// prices. The expected buttons stand in the order in which ShownButtons asks for them, not in
// their order on the screen.
TEST_F(StoreTest, EachCatShowsTheButtonsOfItsStateAndPrice) {
    struct Case {
        std::string id;
        std::vector<std::string> buttons;
        std::string status;
        std::string fish;
        std::string adverts;
    };
    // An empty price means that the cat is not sold that way. In "0/3" the first number is the
    // advertisements watched so far and the second the cat's price in them.
    const std::vector<Case> cases{
        {"Marcus", {"btChoice"}, " ", "", ""},
        {"Pearl", {"btFishBy", "btWatchAds"}, "Let this cat out of its cage!", "250", "0/3"},
        {"Baron", {"btFishBy"}, "Let this cat out of its cage!", "650", ""},
        {"Patch", {"btWatchAdsCloth"}, "Someone hides under the cover. Peek?", "", ""},
        {"Fang", {"btWatchAdsCloth"}, "Someone hides under the cover. Peek?", "", ""},
    };
    Open();
    for (const Case& wanted : cases) {
        SCOPED_TRACE(wanted.id);
        // Turning right wraps at the end of the table, so the cases may stand in any order, but
        // each id must exist or the loop would never end.
        while (Table().CatSkins().at(static_cast<size_t>(Store().VisibleCatIndex())).id.ToString() != wanted.id) {
            Turn(true);
        }
        EXPECT_EQ(View().MiddleItem().Slot().Object().Name(), wanted.id);
        EXPECT_EQ(ShownButtons(), wanted.buttons);
        EXPECT_EQ(Shown(Panel().texts.txtStatus), wanted.status);
        // Without a price the button that carries the label is hidden, so the label's text does
        // not matter and is not compared.
        if (!wanted.fish.empty()) EXPECT_EQ(Shown(Panel().texts.txtFishCost), wanted.fish);
        if (!wanted.adverts.empty()) EXPECT_EQ(Shown(Panel().texts.txtWatchAdsNumber), wanted.adverts);
    }
}

// Guards the table that the other tests rely on: they need a first cat that is owned from the
// start, and hidden and caged cats both with and without a price in advertisements.
TEST_F(StoreTest, TheTableHoldsEveryStateWithAndWithoutAnAdvertisementPrice) {
    // A cat counts as sold for advertisements when its price in them is above zero.
    const auto has = [this](StoreItemState state, bool byAdverts) {
        return std::ranges::any_of(Table().CatSkins(), [&](const CatDefinition& cat) {
            return cat.itemState == state && (cat.adsCost > 0) == byAdverts;
        });
    };
    EXPECT_EQ(Table().CatSkins().size(), 10);
    EXPECT_EQ(Table().CatSkins().front().itemState, StoreItemState::Open);
    for (const StoreItemState state : {StoreItemState::Visible, StoreItemState::Invisible}) {
        EXPECT_TRUE(has(state, true));
        EXPECT_TRUE(has(state, false));
    }
}

TEST_F(StoreTest, TheShownCatsDotIsLitAndTheOthersAreDim) {
    const auto alphas = [this] {
        std::vector<float> alphas;
        for (const SceneObject* dot : View().Scene().selectors.skinsSelectorParent.Children())
            alphas.push_back(dot->GetComponent<SpriteImage>()->GetColor().a);
        return alphas;
    };
    // Builds the expected row: for ten cats and index 1, ten values of 0.1 with the second
    // replaced by 1.
    const auto lit = [](int count, int index) {
        std::vector<Matcher<float>> expected(static_cast<size_t>(count), FloatNear(0.1f, 1e-3f));
        expected.at(static_cast<size_t>(index)) = FloatNear(1, 1e-3f);
        return ElementsAreArray(expected);
    };
    const int count = static_cast<int>(Table().CatSkins().size());
    Open();
    RunSeconds(0.5);
    EXPECT_THAT(alphas(), lit(count, 0));

    Turn(true);
    EXPECT_THAT(alphas(), lit(count, 1));

    Click(View().Scene().btClose);
    // No time is given here beyond the frames of the click: closing dims the lit dot at once
    // instead of leaving it for the next opening.
    EXPECT_THAT(alphas(), Each(FloatNear(0.1f, 1e-3f)));
}

// Four slots serve the whole table. They open at -1000, -500, 0 and 500, with the spare one on the
// left, and each turn moves them by 500.
TEST_F(StoreTest, PagesWrapBothWaysAndTheSlotsKeepTheirPlaces) {
    const int count = static_cast<int>(Table().CatSkins().size());
    const auto slotAt = [this](int index) { return View().Slot(index).Slot().AnchoredPosition().x; };
    const auto name = [this](int catIndex) {
        return Table().CatSkins().at(static_cast<size_t>(catIndex)).id.ToString();
    };
    Open();

    // A turn left from cat 0 of ten wraps to cat 9. The spare on the left slides in, so the middle
    // is now slot 1 and slot 0 holds cat 8.
    Turn(false);
    EXPECT_EQ(Store().VisibleCatIndex(), count - 1);
    EXPECT_EQ(View().MiddleItem().Slot().Object().Name(), name(count - 1));
    // The cat two places to the left came in from the side.
    EXPECT_EQ(View().Slot(0).Slot().Object().Name(), name(count - 2));
    EXPECT_FALSE(Store().IsMoving());

    // The first turn right goes back to cat 0 and the second reaches cat 1. By then the slots are
    // at their opening places again.
    Turn(true);
    Turn(true);
    EXPECT_EQ(Store().VisibleCatIndex(), 1);
    EXPECT_EQ(View().MiddleItem().Slot().Object().Name(), name(1));
    EXPECT_EQ(View().Slot(3).Slot().Object().Name(), name(2));
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(slotAt(i), -1000 + 500 * i);
    EXPECT_THAT(Shown(Panel().texts.txtInfo), HasSubstr(name(1)));
    EXPECT_FLOAT_EQ(Panel().rect.AnchoredPosition().x, 0);
    // The info panel slides as a pair: the current one ends in the middle and the duplicate waits
    // outside, one width to the left.
    EXPECT_FLOAT_EQ(View().Scene().duplicate.rect.AnchoredPosition().x, -CatStoreView::Xvalue);
    EXPECT_EQ(run.clicks, 3);

    // Taps during a slide do nothing.
    Click(View().Scene().btRight);
    EXPECT_TRUE(Store().IsMoving());
    Click(View().Scene().btRight);
    RunSeconds(0.6);
    // Two taps moved the store by one cat, from 1 to 2, because the second came during the slide.
    EXPECT_EQ(Store().VisibleCatIndex(), 2);

    // Closed during a slide, the slots go home at once, and the next opening starts from the current cat.
    Click(View().Scene().btLeft);
    Click(View().Scene().btClose);
    RunFrames();
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(slotAt(i), -1000 + 500 * i);
    Open();
    // The page reached by turning is not remembered. No cat was chosen, so the store opens on cat
    // 0 again.
    EXPECT_EQ(Store().VisibleCatIndex(), 0);
    EXPECT_FALSE(Store().IsMoving());
    Turn(true);
    EXPECT_EQ(Store().VisibleCatIndex(), 1);
}

// Pins down when a figure is carried from one end of the row to the other: only if the side that
// the row is about to reveal has no spare figure.
TEST_F(StoreTest, TwoTurnsRightRearrangeTwiceAndATurnBackOnlyOnce) {
    // Tells which of the scene's four figures stands in a slot, by its place in the scene's own
    // list, which does not change.
    const auto idAt = [this](int index) {
        const auto& all = View().Scene().storeCatItems;
        return static_cast<int>(std::ranges::find(all, &View().Slot(index)) - all.begin());
    };
    const auto slotAt = [this](int index) { return View().Slot(index).Slot().AnchoredPosition().x; };
    Open();
    Turn(true);
    Turn(true);
    // The spare is on the left after opening and after each turn right, so both turns carry the
    // leftmost figure to the right end: 0, 1, 2, 3 becomes 1, 2, 3, 0 and then 2, 3, 0, 1.
    EXPECT_THAT((std::array{idAt(0), idAt(1), idAt(2), idAt(3)}), ElementsAre(2, 3, 0, 1));

    Click(View().Scene().btClose);
    RunFrames();
    Open();
    Turn(true);
    Turn(false);
    // Opening has put the figures back to 0, 1, 2, 3. The turn right carries one over; the turn
    // left finds the spare already on the left and only slides, which leaves the row 500 further
    // right, from -500 to 1000.
    EXPECT_THAT((std::array{idAt(0), idAt(1), idAt(2), idAt(3)}), ElementsAre(1, 2, 3, 0));
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(slotAt(i), -500 + 500 * i);
}

TEST_F(StoreTest, ACatBoughtForFishOpensRunsAndIsSavedAndAnOwnedOneIsNotPaidForAgain) {
    SetFish(500);
    Open();
    Turn(true);
    ASSERT_EQ(View().MiddleItem().Slot().Object().Name(), "Pearl");
    // Counted from here, since earlier steps may have saved too.
    const int saves = SaveCount();
    Click(View().Scene().btFishBy);
    // Pearl costs 250 of the 500 fish.
    EXPECT_EQ(Fish().Soft(), 250);
    EXPECT_EQ(Cats().GetCat(DbEntityId("Pearl")).state, StoreItemState::Open);
    // Buying also chooses the cat, so no tap on the choice button is needed.
    EXPECT_EQ(Cats().CurrentCat(), DbEntityId("Pearl"));
    EXPECT_EQ(SaveCount(), saves + 1);
    EXPECT_EQ(run.dresses, 1);
    EXPECT_EQ(run.openSounds, 1);
    EXPECT_THAT(ShownButtons(), ElementsAre("btChoice"));
    EXPECT_EQ(Shown(Panel().texts.txtStatus), " ");
    EXPECT_EQ(Shown(View().Scene().txtFishValue), "250");

    // The cage opens, and until it has the arrows wait.
    EXPECT_TRUE(Store().IsMoving());
    Click(View().Scene().btRight);
    EXPECT_EQ(Store().VisibleCatIndex(), 1);
    RunSeconds(1);
    EXPECT_FALSE(Store().IsMoving());
    EXPECT_FALSE(View().MiddleItem().IsCaged());

    // The buy button is hidden for an owned cat, so the store is called directly to show that it
    // refuses by itself to charge twice.
    Store().BuyChar();
    EXPECT_EQ(Fish().Soft(), 250);

    Click(View().Scene().btClose);
    RunFrames();
    // The purchase changed the current cat, and closing reports that to the run.
    EXPECT_THAT(run.resumes, ElementsAre(true));

    Wire();
    EXPECT_EQ(Cats().CurrentCat(), DbEntityId("Pearl"));
    EXPECT_EQ(Cats().GetCat(DbEntityId("Pearl")).state, StoreItemState::Open);
    EXPECT_EQ(Fish().Soft(), 250);
}

// With 100 fish against a price of 250 the buy button leads to the bank, and neither the fish nor
// the cat changes.
TEST_F(StoreTest, FishTooShortOpensTheBankAndBuysNothing) {
    SetFish(100);
    Open();
    Turn(true);
    Click(View().Scene().btFishBy);
    EXPECT_EQ(run.bankOpenings, 1);
    EXPECT_EQ(Fish().Soft(), 100);
    EXPECT_EQ(Cats().GetCat(DbEntityId("Pearl")).state, StoreItemState::Visible);
    Click(View().Scene().btOpenBank);
    EXPECT_EQ(run.bankOpenings, 2);
}

TEST_F(StoreTest, ChoosingAnotherCatPlaysTheLevelAfreshOnlyWhenTheCatHasChanged) {
    Cats().OpenCat(DbEntityId("Pearl"));
    Open();
    Turn(true);
    // Owning a cat is not enough: Pearl was opened in the model but Marcus is still the current
    // cat, so the store offers the choice.
    EXPECT_EQ(Shown(Panel().texts.txtStatus), "Tap the circle to run as this cat");
    EXPECT_FALSE(Panel().choice.IsOn());
    const int saves = SaveCount();
    Click(View().Scene().btChoice);
    EXPECT_EQ(Cats().CurrentCat(), DbEntityId("Pearl"));
    EXPECT_EQ(SaveCount(), saves + 1);
    EXPECT_EQ(run.dresses, 1);
    EXPECT_TRUE(Panel().choice.IsOn());
    EXPECT_EQ(Shown(Panel().texts.txtStatus), " ");
    Click(View().Scene().btClose);
    RunFrames();

    Open();
    Turn(false);
    Click(View().Scene().btChoice);
    Turn(true);
    Click(View().Scene().btChoice);
    Click(View().Scene().btClose);
    RunFrames();
    // What counts is the cat at opening against the cat at closing. The second visit goes from
    // Pearl to Marcus and back to Pearl, so it ends in false despite two choices.
    EXPECT_THAT(run.resumes, ElementsAre(true, false));
}

TEST_F(StoreTest, AdvertisementsCountTowardTheCatUntilItOpens) {
    LoadAdverts();
    Open();
    Turn(true);
    ASSERT_EQ(View().MiddleItem().Slot().Object().Name(), "Pearl");
    const DbEntityId pearl("Pearl");

    Click(View().Scene().btWatchAds);
    WatchAdvert(false);
    // An advertisement closed before its end earns nothing.
    EXPECT_EQ(Cats().GetCat(pearl).adsViewed, 0);
    // Time is stopped once by opening and again after the advertisement, even one that was cut
    // short.
    EXPECT_EQ(run.timeStops, 2);

    // Pearl costs three advertisements, so the first two only move the counter, to 1/3 and 2/3,
    // and she stays caged.
    for (int watched = 1; watched <= 2; ++watched) {
        LoadAdverts();
        Click(View().Scene().btWatchAds);
        WatchAdvert(true);
        EXPECT_EQ(Cats().GetCat(pearl).adsViewed, watched);
        EXPECT_EQ(Shown(Panel().texts.txtWatchAdsNumber), fmt::format("{}/3", watched));
        EXPECT_EQ(Cats().GetCat(pearl).state, StoreItemState::Visible);
    }
    const int saves = SaveCount();
    LoadAdverts();
    Click(View().Scene().btWatchAds);
    WatchAdvert(true);
    EXPECT_EQ(Cats().GetCat(pearl).state, StoreItemState::Open);
    // The third one does all that a purchase for fish does: it opens the cat, chooses it, saves,
    // dresses the runner and starts the cage opening.
    EXPECT_EQ(Cats().CurrentCat(), pearl);
    EXPECT_EQ(SaveCount(), saves + 1);
    EXPECT_EQ(run.dresses, 1);
    EXPECT_TRUE(Store().IsMoving());
    EXPECT_THAT(ShownButtons(), ElementsAre("btChoice"));
    // One stop for opening the store and one for each of the four advertisements, the unfinished
    // one included.
    EXPECT_EQ(run.timeStops, 5);

    Wire();
    EXPECT_EQ(Cats().CurrentCat(), pearl);
    EXPECT_EQ(Cats().GetCat(pearl).adsViewed, 3);
}

TEST_F(StoreTest, WithoutAReadyAdvertisementNothingIsCountedAndTimeStaysStopped) {
    Open();
    Turn(true);
    EXPECT_FALSE(Ads().CanShowRewardAd());
    // The indicators show while no advertisement is ready.
    for (const SceneObject* indicator : View().Scene().indicators) EXPECT_TRUE(indicator->IsActiveSelf());
    Click(View().Scene().btWatchAds);
    EXPECT_EQ(Cats().GetCat(DbEntityId("Pearl")).adsViewed, 0);
    EXPECT_FALSE(Store().IsWaitingForAdvert());
    // The tap that found no advertisement stops time once more, after the stop made by opening.
    EXPECT_EQ(run.timeStops, 2);

    LoadAdverts();
    // They go out as soon as one has loaded, while the store stays open.
    for (const SceneObject* indicator : View().Scene().indicators) EXPECT_FALSE(indicator->IsActiveSelf());
}

TEST_F(StoreTest, TheCatOfTheTapIsCreditedAndCatActionsWaitForTheAnswer) {
    // With two of three already counted, the next advertisement opens Pearl.
    Cats().ReportAdsViewed(DbEntityId("Pearl"), 2);
    LoadAdverts();
    Open();
    Turn(true);
    Click(View().Scene().btWatchAds);
    ASSERT_TRUE(Store().IsWaitingForAdvert());
    // These calls pass by the buttons, so it is the store itself that must refuse them while it
    // waits.
    Store().RightCharacter();
    Store().LeftCharacter();
    Store().ChoiceChar();
    EXPECT_EQ(Store().VisibleCatIndex(), 1);
    // The bank and closing are always accepted.
    Store().OpenBank();
    EXPECT_EQ(run.bankOpenings, 1);

    WatchAdvert(true);
    EXPECT_FALSE(Store().IsWaitingForAdvert());
    EXPECT_EQ(Cats().GetCat(DbEntityId("Pearl")).state, StoreItemState::Open);
    EXPECT_EQ(Cats().GetCat(DbEntityId("Comet")).adsViewed, 0);
}

TEST_F(StoreTest, AnAdvertisementThatAnswersAfterTheStoreHasClosedStillCreditsTheCat) {
    Cats().ReportAdsViewed(DbEntityId("Pearl"), 2);
    LoadAdverts();
    Open();
    Turn(true);
    Click(View().Scene().btWatchAds);
    // Hidden through the screen manager and not by a tap, since the advertisement is still
    // showing.
    Await(Screens().HideAsync<CatsStoreScreen>());
    const int stops = run.timeStops;

    WatchAdvert(true);
    EXPECT_EQ(Cats().GetCat(DbEntityId("Pearl")).state, StoreItemState::Open);
    // The cat is credited and opened but not chosen. With the store closed, the answer must not
    // change who is running, dress the cat or stop the time of a run that has resumed.
    EXPECT_EQ(Cats().CurrentCat(), DbEntityId("Marcus"));
    EXPECT_EQ(run.timeStops, stops);
    EXPECT_EQ(run.dresses, 0);
    EXPECT_FALSE(View().Object().IsActiveSelf());

    Wire();
    EXPECT_EQ(Cats().GetCat(DbEntityId("Pearl")).state, StoreItemState::Open);
}

// The answer belongs to the cat whose button was tapped, not to the one in the middle when it
// comes. Here Pearl's advertisement ends while Marcus is shown.
TEST_F(StoreTest, AnAdvertisementThatAnswersAfterTheStoreHasOpenedAgainCreditsItsOwnCat) {
    Cats().ReportAdsViewed(DbEntityId("Pearl"), 2);
    LoadAdverts();
    Open();
    Turn(true);
    Click(View().Scene().btWatchAds);
    Await(Screens().HideAsync<CatsStoreScreen>());
    Open();
    ASSERT_EQ(View().MiddleItem().Slot().Object().Name(), "Marcus");

    WatchAdvert(true);
    EXPECT_EQ(Cats().GetCat(DbEntityId("Pearl")).state, StoreItemState::Open);
    EXPECT_EQ(Cats().CurrentCat(), DbEntityId("Marcus"));
    // Marcus must not play the cage opening that Pearl has earned.
    EXPECT_FALSE(View().MiddleItem().IsOpening());
    EXPECT_FALSE(Store().IsWaitingForAdvert());
    // Pearl's page is drawn from the model when the store turns to her, so she already appears as
    // owned.
    Turn(true);
    EXPECT_THAT(ShownButtons(), ElementsAre("btChoice"));
}

TEST_F(StoreTest, AnAdvertisementUncoversAHiddenCatButNeverAnOwnedOne) {
    LoadAdverts();
    Open();
    const int patch = IndexOf(Table(), "Patch");
    // The store opens on cat 0, so the cat's index is also the number of turns to the right.
    for (int i = 0; i < patch; ++i) Turn(true);
    ASSERT_EQ(View().MiddleItem().Slot().Object().Name(), "Patch");
    // After all those turns there are still four figures, used again for each new cat.
    EXPECT_EQ(View().Scene().storeCatItems.size(), 4);

    Click(View().Scene().btWatchAdsCloth);
    WatchAdvert(true);
    // Uncovering is only the first step: the cat goes from hidden to visible and must still be
    // bought, so its cage stays.
    EXPECT_EQ(Cats().GetCat(DbEntityId("Patch")).state, StoreItemState::Visible);
    EXPECT_THAT(ShownButtons(), ElementsAre("btFishBy", "btWatchAds"));
    EXPECT_EQ(Shown(Panel().texts.txtStatus), "Let this cat out of its cage!");
    RunSeconds(0.6);
    EXPECT_TRUE(View().MiddleItem().IsCaged());

    // Once the cat is owned, an uncovering asked for in any way leaves it so.
    Cats().OpenCat(DbEntityId("Patch"));
    LoadAdverts();
    // An owned cat shows no button for this, so the store is called directly. Accepting the call
    // would turn the cat from open back to visible.
    Store().WatchAdsOpenCloseScreen();
    EXPECT_FALSE(Store().IsWaitingForAdvert());
    EXPECT_EQ(Cats().GetCat(DbEntityId("Patch")).state, StoreItemState::Open);
}

TEST_F(StoreTest, WhenTheStoreIsOnTopAgainItsButtonsTellWhatHappenedBelow) {
    OverStore over;
    Screens().Register(over);
    Open();
    Turn(true);
    Await(Screens().ShowAsync<OverStore>());
    EXPECT_FALSE(View().Scene().pCages.IsActiveSelf());
    // Changed in the model while the store is covered, so the new buttons can only come from the
    // store refreshing itself when it is on top again.
    Cats().OpenCat(DbEntityId("Pearl"));
    Await(Screens().HideAsync<OverStore>());
    EXPECT_TRUE(View().Scene().pCages.IsActiveSelf());
    EXPECT_THAT(ShownButtons(), ElementsAre("btChoice"));
    // The window is local to the test while the screen manager lives as long as the fixture, so it
    // must be taken out before it is destroyed.
    Screens().Unregister(over);
}

TEST_F(StoreTest, ClosingDuringTheCageOpeningLeavesTheNextOpeningWorking) {
    SetFish(500);
    Open();
    Turn(true);
    Click(View().Scene().btFishBy);
    // Far enough in for the cage to be opening, and well before the second that a whole opening is
    // given elsewhere.
    RunSeconds(0.3);
    ASSERT_TRUE(Store().IsMoving());
    Click(View().Scene().btClose);
    RunFrames();

    Open();
    EXPECT_FALSE(Store().IsMoving());
    // The purchase was complete before its animation, so Pearl is the current cat and the store
    // opens on her, uncaged and at rest.
    EXPECT_EQ(Store().VisibleCatIndex(), 1);
    EXPECT_FALSE(View().MiddleItem().IsCaged());
    EXPECT_FALSE(View().MiddleItem().IsOpening());
    Turn(true);
    EXPECT_EQ(Store().VisibleCatIndex(), 2);
    // The figures are shared between cats, so the next one must get its cage back and not inherit
    // the broken-off opening.
    EXPECT_TRUE(View().MiddleItem().IsCaged());
}

TEST_F(StoreTest, ABoughtCoveredCatLosesItsCover) {
    // Written straight into the model, to put a cat that the table has as visible into the covered
    // state while it can still be bought for fish.
    Cats().GetCat(DbEntityId("Baron")).state = StoreItemState::Closed;
    SetFish(1000);
    Open();
    const int baron = IndexOf(Table(), "Baron");
    for (int i = 0; i < baron; ++i) Turn(true);
    // Buying does not turn the page, so this figure remains the cat's own throughout.
    const StoreItem& figure = View().MiddleItem();
    EXPECT_THAT(ShownButtons(), ElementsAre("btFishBy"));
    Click(View().Scene().btFishBy);
    RunSeconds(1);
    EXPECT_EQ(Cats().GetCat(DbEntityId("Baron")).state, StoreItemState::Open);
    EXPECT_FALSE(figure.IsCaged());
    // Inactive objects are searched too, so the cover is found whether it was switched off or only
    // faded.
    const auto pictures = figure.Slot().Object().GetComponentsInChildren<SpriteImage>(Search::IncludeInactive);
    const auto cover =
        std::ranges::find(pictures, "ui_cage_cover",
                          [](const SpriteImage* picture) -> const std::string& { return picture->Object().Name(); });
    ASSERT_NE(cover, pictures.end());
    EXPECT_EQ((*cover)->Alpha(), 0);
}

// A saved id that the table does not know falls back to index 0, and turning from there wraps as
// usual.
TEST_F(StoreTest, ACurrentCatThatIsNotInTheTableShowsTheFirst) {
    Cats().SetCurrentCat(DbEntityId("Ghost"));
    Open();
    EXPECT_EQ(Store().VisibleCatIndex(), 0);
    EXPECT_EQ(View().MiddleItem().Slot().Object().Name(), "Marcus");
    Turn(false);
    EXPECT_EQ(Store().VisibleCatIndex(), static_cast<int>(Table().CatSkins().size()) - 1);
}

}  // namespace
}  // namespace Purrbit::Testing
