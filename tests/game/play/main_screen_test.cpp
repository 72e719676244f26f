/*
 * Checks the main screen of a run together with the parts around it: windows that stop time, the
 * buttons of menu, play and replay, the fish counter, and the camera's zoom between menu and run.
 * A test presses buttons as a player would, or raises the view's event directly to reach the
 * handler behind a hidden button. The outcome is read from the run state, the control's UI state,
 * the time scale and the camera size. Tags that a button needs from the start are enabled before
 * the screen is shown.
 */
#include "game/shell/game_progress.h"
#include "platform/assets/localization.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "tests/game/play/run_screens_test.h"

namespace Purrbit::Testing {
namespace {

constexpr float MenuSize = 11;

std::string Named(RunStateType state) {
    return boost::describe::enum_to_string(state, "?");
}

class MainScreenTest : public RunScreensTest {
protected:
    /// The planet is not the player's yet: its tablet is up and its start button gone.
    void MoveToClosedPlanet() {
        Press("rightButton");
        // ReturnStateMove is true when the planets stand still, while ReturnMovingState of the
        // camera's zoom is true when it moves. Waiting for the index as well keeps the wait from
        // ending before the slide has begun.
        RunUntil([this] { return planetChange.ReturnStateMove() && model.CurrentPlanetIndex() == 1; });
        RunFrames();
    }

    std::string FishText() const { return OnMain("btOpenBank/Amount").GetComponent<Label>()->Text(); }
};

TEST_F(MainScreenTest, AWindowOpensOnlyOverAFreeRunStopsTimeAndGivesBackTheStateItFound) {
    ShowMainScreen();
    for (const RunStateType state :
         {RunStateType::Play, RunStateType::Menu, RunStateType::WaitMove, RunStateType::WaitDeathChoice,
          RunStateType::OpenNote, RunStateType::OneActionHappens, RunStateType::DeathRespawn}) {
        SCOPED_TRACE(Named(state));
        runState.SetCurrentState(state);
        // In these three states something is already under way, so a window is refused. In the
        // other four it may open.
        const bool busy = state == RunStateType::WaitMove || state == RunStateType::WaitDeathChoice ||
                          state == RunStateType::OneActionHappens;
        const float scale = Time::Scale();

        const Task<> window = mainScreen.ShowAndWaitAsync<CheckpointScreen>();
        RunFrames();
        EXPECT_EQ(screens.IsInStack<CheckpointScreen>(), !busy);
        if (busy) {
            EXPECT_TRUE(window.IsCompleted()) << "refused at once";
            EXPECT_EQ(State(), state);
            EXPECT_EQ(Time::Scale(), scale);
            continue;
        }
        EXPECT_EQ(State(), RunStateType::OneActionHappens);
        EXPECT_EQ(Time::Scale(), 0);
        // No second window while one is up.
        const Task<> second = mainScreen.ShowAndWaitAsync<CheckpointScreen>();
        // The first window has put the run into OneActionHappens, which is itself one of the busy
        // states, so the second is refused by the same rule.
        EXPECT_TRUE(second.IsCompleted());
        RunSeconds(1);
        EXPECT_FALSE(window.IsCompleted()) << "it waits as long as the window is up";

        // The window has to be hidden before its task is awaited, as that task completes only when
        // the window is gone.
        Await(screens.HideAsync<CheckpointScreen>());
        Await(window);
        EXPECT_EQ(State(), state);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(MainScreenTest, AWindowThatCannotShowLeavesTheRunAsItWas) {
    // The tags go on before the screen is shown, so both buttons are there to be pressed.
    Core().EnableTag(GameProgress::CatStoreButton, true);
    Core().EnableTag(GameProgress::OpenNoteButton, true);
    ShowMainScreen();
    ASSERT_EQ(State(), RunStateType::Menu);
    // Neither the notes nor the cat store is in this run.
    for (const char* button : {"btOpenNote", "btOpenCatStore"}) {
        SCOPED_TRACE(button);
        Press(button);
        RunFrames();
        EXPECT_THAT(TakeErrors(), Not(IsEmpty())) << "the failure is logged";
        // A failed window must undo what opening one does. Otherwise the run would stay in
        // OneActionHappens with time at 0 and no window to close.
        EXPECT_EQ(State(), RunStateType::Menu);
        EXPECT_EQ(Time::Scale(), 1);

        // Busy, the run does not even try.
        runState.SetCurrentState(RunStateType::WaitDeathChoice);
        Press(button);
        RunFrames();
        EXPECT_EQ(State(), RunStateType::WaitDeathChoice);
        runState.SetCurrentState(RunStateType::Menu);
    }
}

TEST_F(MainScreenTest, TheBankOpensFromTheFishCounterAndTheBackKeyGivesTheRunBack) {
    ShowMainScreen();
    Press("btOpenBank");
    EXPECT_TRUE(screens.IsInStack<BankScreen>());
    EXPECT_EQ(State(), RunStateType::OneActionHappens);
    EXPECT_EQ(Time::Scale(), 0);
    Input::PressBack();
    RunFrames(2);
    EXPECT_FALSE(screens.IsInStack<BankScreen>());
    EXPECT_EQ(State(), RunStateType::Menu);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MainScreenTest, TheMenuButtonWaitsForPlayAndForTheCameraAndTheBackKeyNeverCloses) {
    Core().EnableTag(GameProgress::MapButton, true);
    ShowMainScreen();
    EXPECT_FLOAT_EQ(OnMain("btOpenStartMenu").LocalScale().x, 1) << "unlocked before, it does not pop in";
    Press("btOpenStartMenu");
    EXPECT_EQ(control.UIState(), GameControl::GameUIState::WaitToPlay) << "in the menu already";

    Press("btPlayGame");
    EXPECT_EQ(State(), RunStateType::Play);
    // The state is Play at once, though the camera is still zooming in, so the state alone cannot
    // tell the menu button when to work.
    ASSERT_TRUE(openMenu.ReturnMovingState());
    Press("btOpenStartMenu");
    EXPECT_EQ(control.UIState(), GameControl::GameUIState::RunGame) << "not while the camera zooms in";
    FinishZoom();

    for (const RunStateType busy :
         {RunStateType::WaitMove, RunStateType::WaitDeathChoice, RunStateType::OneActionHappens}) {
        runState.SetCurrentState(busy);
        Press("btOpenStartMenu");
        EXPECT_EQ(control.UIState(), GameControl::GameUIState::RunGame) << Named(busy);
    }
    runState.SetCurrentState(RunStateType::Play);

    Input::PressBack();
    RunFrames(2);
    EXPECT_TRUE(screens.IsInStack<MainScreen>());

    Press("btOpenStartMenu");
    // The two states part here: the UI state changes with the press, while the run state passes
    // through WaitMove and reaches Menu when the zoom ends.
    EXPECT_EQ(control.UIState(), GameControl::GameUIState::WaitToPlay);
    EXPECT_EQ(State(), RunStateType::WaitMove);
    FinishZoom();
    EXPECT_EQ(State(), RunStateType::Menu);
}

TEST_F(MainScreenTest, ThePlayButtonWorksOnlyInTheMenuOfAnOpenPlanetThatStandsStill) {
    ShowMainScreen();
    Press("rightButton");
    ASSERT_FALSE(planetChange.ReturnStateMove());
    // Raising the event goes round the button and its own state, so a refusal has to come from the
    // handler.
    views.main.PlayGameClick.Raise();
    EXPECT_EQ(State(), RunStateType::Menu) << "not while the planets slide";
    RunUntil([this] { return planetChange.ReturnStateMove(); });
    Press("leftButton");
    RunUntil([this] { return planetChange.ReturnStateMove() && model.CurrentPlanetIndex() == 0; });

    runState.SetCurrentState(RunStateType::DeathRespawn);
    views.main.PlayGameClick.Raise();
    // The level's objects tell the refusal here, since a start would have spawned some, as the
    // press below does.
    EXPECT_TRUE(LevelObjects().empty()) << "only from the menu";
    runState.SetCurrentState(RunStateType::Menu);
    Press("btPlayGame");
    EXPECT_EQ(State(), RunStateType::Play);
    EXPECT_FALSE(LevelObjects().empty());
}

TEST_F(MainScreenTest, NoPurchaseBringsTheStartButtonBackOnAClosedPlanetAndPlayIsRefusedThere) {
    ShowMainScreen();
    ASSERT_TRUE(Shows("btPlayGame"));
    MoveToClosedPlanet();
    EXPECT_FALSE(Shows("btPlayGame"));

    // Any purchase refreshes the screen: the better offer, and the daily bonus.
    GiveFish(PriceOf("1001"));
    // The fish just given cover the price, so the purchase goes through and sets off the refresh
    // under test.
    Await(bank.BuyItemAsync(Offer("1001"), PurchaseOptions::None));
    RunFrames();
    EXPECT_FALSE(Shows("btPlayGame"));
    Await(bank.BuyItemAsync(Offer("3001"), PurchaseOptions::None));
    RunFrames();
    EXPECT_FALSE(Shows("btPlayGame"));
    ASSERT_EQ(State(), RunStateType::Menu);

    // As a binding of the scene could.
    views.main.PlayGameClick.Raise();
    RunFrames();
    EXPECT_EQ(State(), RunStateType::Menu);
    EXPECT_TRUE(LevelObjects().empty());
    EXPECT_EQ(control.UIState(), GameControl::GameUIState::WaitToPlay);

    // Bought, the planet is the player's, and the button comes back after the cat's jump.
    GiveFish(100);
    RunSeconds(0.5);
    // The buy button belongs to the planet's tablet and not to the main screen, so it is looked up
    // from the tablet's view.
    Press(*tabletView.Object().Find("Tablet/TabletTwo/button")->GetComponent<Button>());
    RunUntil([this] { return Shows("btPlayGame"); });
    EXPECT_TRUE(model.IsPlanetOpened(1));
    Press("btPlayGame");
    EXPECT_EQ(State(), RunStateType::Play);
    EXPECT_EQ(model.CurrentPlanetIndex(), 1);
}

TEST_F(MainScreenTest, TheFishCounterShowsWholeFishFromTheFirstFrameAndOnlyWhileShown) {
    GiveFish(12.9);
    ShowMainScreen();
    // The counter rounds down: 12.9 shows as 12, where rounding to the nearest would show 13. The
    // later totals of 22.9 and 23.9 show as 22 and 23.
    EXPECT_EQ(FishText(), "12");
    Await(screens.HideAsync<MainScreen>());
    GiveFish(10);
    EXPECT_EQ(FishText(), "12") << "hidden, it hears nothing";
    ShowMainScreen();
    // Showing the screen reads the balance afresh, which catches up on the 10 fish given while it
    // was hidden.
    EXPECT_EQ(FishText(), "22");
    GiveFish(1);
    EXPECT_EQ(FishText(), "23");
}

TEST_F(MainScreenTest, EachModeShowsItsOwnButtons) {
    ShowMainScreen();
    struct Seen {
        // The pause field follows btSettings, which shows in the menu and goes away in play.
        bool start, restart, pause;
    };
    const auto seen = [this] { return Seen{Shows("btPlayGame"), Shows("btRestart"), Shows("btSettings")}; };
    const auto expect = [&seen](Seen want, const char* mode) {
        const Seen got = seen();
        EXPECT_EQ(got.start, want.start) << mode;
        EXPECT_EQ(got.restart, want.restart) << mode;
        EXPECT_EQ(got.pause, want.pause) << mode;
    };
    expect({true, false, true}, "menu");
    Press("btPlayGame");
    expect({false, false, false}, "play");
    // Nothing to lose on the first level: the cat waits beside the restart button.
    DieOnce();
    expect({false, true, false}, "replay");
    Press("btRestart");
    EXPECT_EQ(State(), RunStateType::Play);
    expect({false, false, false}, "play again");
}

TEST_F(MainScreenTest, IconsUnlockTheirButtonsAtOnceAndOnlyTheRewardsTagsWaitForTheNextSave) {
    ShowMainScreen();
    Press("btPlayGame");
    FinishZoom();
    struct Case {
        IconNames icon;
        std::vector<ProgressTag> tags;
        const char* button;
        bool saved;
    };
    const std::vector<Case> cases{
        {IconNames::Menu, {GameProgress::MapButton}, "btOpenStartMenu", true},
        {IconNames::Note, {GameProgress::OpenNoteButton}, "btOpenNote", true},
        {IconNames::Shop, {GameProgress::CatStoreButton}, "btOpenCatStore", true},
        {IconNames::Reward,
         {GameProgress::TutorialReward, GameProgress::StarterPack, GameProgress::DailyBonus},
         "DayBonus",
         false},
    };
    for (const Case& it : cases) {
        SCOPED_TRACE(it.button);
        EXPECT_FALSE(Shows(it.button));
        // The count of saves runs on through the cases, so each one measures the difference from
        // its own start: 1 for the first three, 0 for the Reward.
        const int saves = Saves();
        character.OnOpenIcon.Raise(it.icon);
        for (const ProgressTag& tag : it.tags) EXPECT_TRUE(Core().IsTagEnabled(tag));
        EXPECT_EQ(Saves() - saves, it.saved ? 1 : 0);
        EXPECT_TRUE(Shows(it.button));
        if (it.icon != IconNames::Reward) {
            RunSeconds(0.2);
            EXPECT_LT(OnMain(it.button).LocalScale().x, 0.99f) << "it pops in";
        }
    }
    EXPECT_TRUE(Shows("BetterOffer")) << "the starter pack is on, and the offer still for sale";

    // The Reward icon has opened its window; its gift pays for the offer.
    OpenGift();
    // Brings the balance to the exact price. With a price of 50 and 20 in hand, say, it gives 30.
    GiveFish(PriceOf("1001") - Fish());
    Await(bank.BuyItemAsync(Offer("1001"), PurchaseOptions::None));
    EXPECT_FALSE(Shows("BetterOffer")) << "bought once, gone at once";
}

TEST_F(MainScreenTest, TheMenuViewIsWiderOnLongScreensAndTheRunViewTheSameOnAll) {
    struct Case {
        Vector2Int size;
        float menu;
    };
    for (const Case& it : {Case{{540, 1080}, MenuSize}, Case{{540, 960}, MenuSize}, Case{{720, 960}, 9.6f}}) {
        SCOPED_TRACE(fmt::format("{}x{}", it.size.x, it.size.y));
        Screen::SetSize(it.size);
        // The controller is built after the size is set, because it puts the camera at the menu
        // view for that size on construction. Passing true to PlayCameraMove zooms in to the run
        // view, and false zooms back out.
        OpenMenuController zoom({worldCamera}, runState, parallax, {animator}, screens);
        EXPECT_FLOAT_EQ(worldCamera.OrthographicSize(), it.menu) << "from the start";
        zoom.PlayCameraMove(true);
        RunUntil([&zoom] { return !zoom.ReturnMovingState(); });
        EXPECT_FLOAT_EQ(worldCamera.OrthographicSize(), RunSize);
        zoom.PlayCameraMove(false);
        RunUntil([&zoom] { return !zoom.ReturnMovingState(); });
        EXPECT_FLOAT_EQ(worldCamera.OrthographicSize(), it.menu);
    }
    // The screen size is global and would otherwise carry over into later tests.
    Screen::SetSize(Screen::DefaultSize);
}

TEST_F(MainScreenTest, AZoomOutCannotBeTurnedBackAndEndsInTheMenuWhileAWindowStopsTime) {
    ShowMainScreen();
    Press("btPlayGame");
    FinishZoom();
    EXPECT_TRUE(OnMain("txtLevel").GetComponent<Label>()->IsEnabled()) << "the level shows in play";
    EXPECT_EQ(OnMain("txtLevel").GetComponent<Label>()->Text(), Localization::Translate(MainScreen::LevelTerm) + " 1");
    EXPECT_FALSE(views.main.Object().Find("btPlayGame")->GetComponent<Button>()->IsInteractable());
    // A press where the hidden start button stands does not shake it back into sight.
    Press("btPlayGame");
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(OnMain("btPlayGame").LocalScale().x, 0);

    openMenu.PlayCameraMove(false);
    EXPECT_EQ(State(), RunStateType::WaitMove);
    EXPECT_FALSE(OnMain("txtLevel").GetComponent<Label>()->IsEnabled());
    // This request comes while the zoom out is still running and must be dropped. Queued or
    // obeyed, it would leave the camera at RunSize and not in the menu view.
    openMenu.PlayCameraMove(true);
    Time::SetScale(0);
    // The zoom runs in real time, so 0.6 s finish it even at a time scale of 0.
    RunSeconds(0.6);
    EXPECT_FALSE(openMenu.ReturnMovingState());
    EXPECT_FLOAT_EQ(worldCamera.OrthographicSize(), MenuSize) << "the request to zoom in was dropped";
    EXPECT_EQ(State(), RunStateType::Menu);
    EXPECT_TRUE(OnMain("btPlayGame").GetComponent<Button>()->IsInteractable()) << "the menu's buttons are back";
}

TEST_F(MainScreenTest, ZoomsGoOnWithoutTheMainScreenWhileTheCheckpointShows) {
    ShowMainScreen();
    Press("btPlayGame");
    FinishZoom();
    Await(screens.HideAsync<MainScreen>());
    // With the main screen hidden, the zoom must still bring the run back to Menu, and do so
    // without logging an error.
    openMenu.PlayCameraMove(false);
    FinishZoom();
    EXPECT_EQ(State(), RunStateType::Menu);
    EXPECT_FLOAT_EQ(worldCamera.OrthographicSize(), MenuSize);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Purrbit::Testing
