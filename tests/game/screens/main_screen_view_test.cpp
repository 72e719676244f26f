/*
 * Checks the main screen through what a player sees and presses: clicks passed on as events, the
 * objects each mode shows, and the movement of popups, gift and panels. The first fixture builds
 * the views and activates the main one; its tests call the view's setters and look up the affected
 * objects by path. The second fixture builds the view anew at several screen sizes and compares
 * the bounds of its buttons. Tests that end in LookIn first bring the view into the state to be
 * pictured.
 */
#include "game/screens/main/main_screen_view.h"

#include "game/play/effects/button_animations_component.h"
#include "game/scenes/screens/main_screen_builder.h"
#include "game/screens/daily_bonus/daily_bonus_view.h"
#include "game/screens/main/hand_widget.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/device/screen.h"
#include "platform/runtime/time.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "tests/game/screens/screens_fixture.h"

namespace Purrbit::Testing {
namespace {

using UIState = GameControl::GameUIState;

class MainScreenViewTest : public ScreensTest {
protected:
    // The builder leaves the view inactive, so it has to be switched on before a test can ask what
    // shows or press anything.
    MainScreenViewTest() {
        view.Object().SetActive(true);
        RunFrames();
    }

    // The path is relative to the view, and a wrong one throws with its text, so a renamed object
    // is easy to trace. The object found must carry a T.
    template <class T = Button>
    T& Find(std::string_view path) const {
        SceneObject* object = view.Object().Find(path);
        if (!object) throw Error(fmt::format("No {}", path));
        return *object->GetComponent<T>();
    }

    // Asks for the state in the hierarchy, so an object that is active itself but sits under a
    // hidden parent counts as not shown.
    bool Shows(std::string_view path) const { return Find<RectTransform>(path).Object().IsActiveInHierarchy(); }

    MainScreenViews views = AddMainScreenViews(core);
    MainScreenView& view = views.main;
};

TEST_F(MainScreenViewTest, StartsHiddenAndPassesEachButtonToItsAction) {
    // The fixture has already activated its own view, so the state the builder leaves can only be
    // seen on a second set.
    MainScreenViews other = AddMainScreenViews(core);
    EXPECT_FALSE(other.main.Object().IsActiveSelf());

    std::vector<std::string> heard;
    ConnectionSet connections;
    const auto listen = [&](Event<>& action, std::string name) {
        // The name is copied into the handler because the parameter ends with this call, while the
        // list is shared by reference and outlives the connections.
        connections.Add(action.Subscribe([&heard, name] { heard.push_back(name); }));
    };
    listen(view.SettingsClick, "settings");
    listen(view.OpenBankClick, "bank");
    listen(view.OpenStartMenuClick, "menu");
    listen(view.PlayGameClick, "play");
    listen(view.LeftMoveClick, "left");
    listen(view.RightMoveClick, "right");
    listen(view.ScreenClick(), "tap");
    view.OpenMenuButton(true, false);
    view.SetButtonState(UIState::WaitToPlay);
    RunFrames();

    // The order of presses is the order in which the names are expected below.
    for (const char* button :
         {"btSettings", "btOpenBank", "btOpenStartMenu", "btPlayGame", "leftButton", "rightButton"}) {
        Press(Find(button));
    }
    Input::PressPointer(Vector2(Screen::Size()) * Vector2(0.5f, 0.55f));
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("settings", "bank", "menu", "play", "left", "right", "tap"))
        << "the tap area answers the press, before any release";
    // Released only after the check, so that the tap heard above can have come from the press
    // alone.
    Input::ReleasePointer(Vector2(Screen::Size()) * Vector2(0.5f, 0.55f));
}

TEST_F(MainScreenViewTest, TheModeShowsTheStartButtonTheMenuOrTheRestartButton) {
    struct Case {
        UIState state;
        bool start, restart, menu;
    };
    // The menu column stands for both the settings button and the left arrow, which come and go
    // together. No mode shows start and restart at once.
    for (const Case& it : {Case{UIState::WaitToPlay, true, false, true}, Case{UIState::RunGame, false, false, false},
                           Case{UIState::NeedReplay, false, true, false}}) {
        view.SetButtonState(it.state);
        EXPECT_EQ(Shows("btPlayGame"), it.start);
        EXPECT_EQ(Shows("btRestart"), it.restart);
        EXPECT_EQ(Shows("btSettings"), it.menu);
        EXPECT_EQ(Shows("leftButton"), it.menu);
    }
}

TEST_F(MainScreenViewTest, TheBetterOfferShowsOnlyWhenNeitherReasonHidesIt) {
    EXPECT_FALSE(Shows("BetterOffer")) << "both reasons hold at first";
    // Lifts one reason only: the pack still counts as purchased, so the offer stays hidden until
    // the next call.
    view.OpenBetterOffer(true);
    EXPECT_FALSE(Shows("BetterOffer"));
    view.SetPackPurchased(false);
    EXPECT_TRUE(Shows("BetterOffer"));
    view.SetPackPurchased(true);
    EXPECT_FALSE(Shows("BetterOffer"));
    // Brings the offer back first, so that the following call hides it by the other reason alone.
    view.SetPackPurchased(false);
    view.OpenBetterOffer(false);
    EXPECT_FALSE(Shows("BetterOffer"));
}

TEST_F(MainScreenViewTest, CountsWholeFishAndPopsInTheButtonsThatProgressOpens) {
    // The fraction is cut off, not rounded: 12.9 shows as 12, where rounding would give 13.
    view.SetFish(12.9);
    EXPECT_EQ(Find<Label>("btOpenBank/Amount").Text(), "12");

    view.OpenNoteButton(false, false);
    EXPECT_FALSE(Shows("btOpenNote"));
    // The first argument opens the button and the second asks for the pop, which starts small and
    // has reached full size after 1.1 seconds.
    view.OpenNoteButton(true, true);
    RunSeconds(0.1);
    EXPECT_LT(Find("btOpenNote").Object().LocalScale().x, 0.9f) << "it grows";
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Find("btOpenNote").Object().LocalScale().x, 1);
    view.OpenNoteButton(true, true);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(Find("btOpenNote").Object().LocalScale().x, 1) << "a button that was open does not pop again";
    // Without the pop the button has its full size at once, with no frame run in between.
    view.OpenCatStoreButton(true, false);
    EXPECT_FLOAT_EQ(Find("btOpenCatStore").Object().LocalScale().x, 1);
}

TEST_F(MainScreenViewTest, TheGiftTheFishAndTheTutorialsWordsShowWhileTimeStandsStill) {
    // Everything below has to play in unscaled time, or the gift and the fish would never leave
    // their first pose.
    Time::SetScale(0);
    auto& gift = Find<SkeletonGraphic>("CurrentPanel/Content/Gift");
    EXPECT_FLOAT_EQ(gift.Alpha(), 0) << "no gift until the planet has one";
    view.PlayRewardAnimation(true, "Winter");
    EXPECT_FLOAT_EQ(gift.Alpha(), 1);
    EXPECT_EQ(gift.SkinName(), "Winter");
    RunSeconds(0.1);
    // The gift starts above its place and falls to a height of 0, where it rests by 0.6 seconds.
    EXPECT_GT(gift.Object().LocalPosition().y, 1) << "it drops in";
    RunSeconds(0.5);
    EXPECT_NEAR(gift.Object().LocalPosition().y, 0, 0.01f);
    view.StopRewardAnimation();
    EXPECT_FLOAT_EQ(gift.Alpha(), 0);

    SceneObject& fish = *view.Object().Find("btOpenBank/icon_fish");
    view.PlayFishReceived();
    RunSeconds(0.1);
    EXPECT_GT(fish.LocalScale().x, 1.1f);
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(fish.LocalScale().x, 1);

    view.SetTutorialText(true, "Tap");
    EXPECT_TRUE(Shows("pTutorial"));
    EXPECT_EQ(Find<Label>("pTutorial/txtTutorial").Text(), "Tap");
    view.SetTutorialText(false, "");
    EXPECT_FALSE(Shows("pTutorial"));

    EXPECT_FALSE(view.GetGreenCircleState());
    view.SetGreenCircleState(true);
    EXPECT_TRUE(view.GetGreenCircleState());
}

TEST_F(MainScreenViewTest, ThePanelsMoveInUnscaledTimeAndKeepTheirHeight) {
    const PlanetPanel& panel = view.DuplicatePanel();
    const float y = panel.rect.AnchoredPosition().y;
    // Only x is given, and the height read before the call has to survive it.
    panel.SetPosition(300);
    EXPECT_EQ(panel.rect.AnchoredPosition(), Vector2(300, y));

    Time::SetScale(0);
    // The arguments are the target, the start and the seconds. From 10 to 0 in 1 second gives 5 at
    // the half, and 1.1 seconds is past the end.
    panel.Move(0, 10, 1);
    EXPECT_FLOAT_EQ(panel.rect.Object().Position().x, 10) << "from the start, at once";
    RunSeconds(0.5);
    EXPECT_NEAR(panel.rect.Object().Position().x, 5, 0.2f) << "at an even pace";
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(panel.rect.Object().Position().x, 0);
}

TEST_F(MainScreenViewTest, LooksLikeTheGameInTheMenu) {
    ShowEveryButton(view, UIState::WaitToPlay);
    view.SetFish(128);
    view.SetLevel("Level 7");
    view.SetActivePlay(false);
    view.CurrentPanel().SetSlider(10, 4, Palette::Green);
    view.CurrentPanel().SetSeasonText("Season 1");
    view.PlayRewardAnimation(true, "One");
    views.dailyBonus.SetText("12h 5m");
    // Gives the gift's drop, started above, time to finish, so the picture shows it at rest.
    RunSeconds(1);

    LookIn("English");
    LookIn("Russian");
}

TEST_F(MainScreenViewTest, LooksLikeTheGameInPlay) {
    view.SetButtonState(UIState::RunGame);
    view.SetInvisibleMenuButtons();
    view.OpenMenuButton(true, false);
    view.SetFish(128);
    view.SetLevel("Level 7");
    view.CurrentPanel().SetSlider(10, 4, Palette::Green);
    view.SetSeasonActivityState(false);
    view.SetTutorialText(true, "Tap to jump over the stick");
    // The hand's gesture is started before the wait, so the picture catches it under way together
    // with the tutorial's words.
    view.TutorialHand().OneTapSeq();
    RunSeconds(1);

    LookIn("English");
}

}  // namespace
}  // namespace Purrbit::Testing

namespace Purrbit::Testing {
namespace {

class MainScreenShapesTest : public ScreensTest, public WithParamInterface<Vector2Int> {
protected:
    // The screen's size is shared by the whole process, so it is put back for the tests that
    // follow.
    ~MainScreenShapesTest() override { Screen::SetSize(Screen::DefaultSize); }
};

TEST_P(MainScreenShapesTest, EveryButtonIsOnTheScreenAndNoneCoversAnother) {
    // Set before the views are built, so that they are laid out for this shape from the start.
    Screen::SetSize(GetParam());
    MainScreenView& view = AddMainScreenViews(core).main;
    ShowEveryButton(view, GameControl::GameUIState::WaitToPlay);
    RunFrames();

    const Rect screen = RectTransform::Of(view.Object()).WorldBounds();
    std::vector<const Button*> buttons;
    for (const Button* button : view.Object().GetComponentsInChildren<Button>()) {
        // The restart button belongs to the replay mode, where the start button is hidden, so the
        // two need not keep clear of each other.
        if (button->Object().Name() != "btRestart") buttons.push_back(button);
    }
    // Without this count, a view that had lost its buttons would pass the loops below with nothing
    // to compare.
    EXPECT_EQ(buttons.size(), 10u);
    for (const Button* button : buttons) {
        const Rect bounds = button->GetRectTransform().WorldBounds();
        // The far corner is drawn in by 0.01, so a button flush with the screen's edge still
        // counts as inside.
        EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max - Vector2(0.01f)))
            << button->Object().Path();
        for (const Button* other : buttons) {
            if (other != button) {
                EXPECT_FALSE(Overlap(bounds, other->GetRectTransform().WorldBounds()))
                    << button->Object().Name() << " and " << other->Object().Name();
            }
        }
    }
    // The gift and the progress bar are not among the buttons compared above, so they are held
    // against the fish button separately.
    const Rect fish = view.Object().Find("btOpenBank")->GetComponent<Button>()->GetRectTransform().WorldBounds();
    for (const char* part : {"CurrentPanel/Content/Progress", "CurrentPanel/Content/Gift"}) {
        EXPECT_FALSE(Overlap(RectTransform::Of(*view.Object().Find(part)).WorldBounds(), fish))
            << part << " of the planet's bar stays clear of the fish";
    }
    LookIn("Russian");
}

// Shapes of 9:16, 9:20 and 3:4, the last being the squattest. Each names its test by its size,
// such as 540x960.
INSTANTIATE_TEST_SUITE_P(Screens, MainScreenShapesTest,
                         Values(Vector2Int(540, 960), Vector2Int(540, 1200), Vector2Int(720, 960)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace
}  // namespace Purrbit::Testing
