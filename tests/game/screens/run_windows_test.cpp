/*
 * Drives the countdown, the enemy card, the tablet and the checkpoint screen through their public
 * calls and simulated taps, then reads the result back from scene objects found by path. Each test
 * adds its view under the fixture's core object and runs frames before it looks at anything; views
 * that start hidden are then activated by hand or, for the checkpoint, by the screen manager.
 * Tests whose names end in LooksLikeTheGame assert nothing and only draw the frame in both
 * languages.
 */
#include "framework/ui/screens/i_screen_manager.h"
#include "framework/ui/ui_module.h"
#include "game/play/definitions/enemy_info_definitions.h"
#include "game/scenes/objects/level_templates.h"
#include "game/scenes/screens/run_windows_builder.h"
#include "game/screens/checkpoint/checkpoint_screen.h"
#include "game/screens/countdown/countdown_timer_widget.h"
#include "game/screens/countdown/countdown_view.h"
#include "game/screens/enemy_card/enemy_popup_info_view.h"
#include "game/screens/tablet/tablet_view.h"
#include "platform/container/container.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/time.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/sprite_image.h"
#include "tests/game/screens/screens_fixture.h"

namespace Purrbit::Testing {
namespace {

// Controls are looked up by their path under a view, so renaming or moving an object in a builder
// shows up here when the tests run, not when they compile.
class RunWindowsTest : public ScreensTest {
protected:
    // A missing path throws an Error that names it, which fails the test with a readable reason.
    // The object at the path must carry a T; Button is the default, so calls that only press need
    // no type.
    template <class T = Button>
    static T& Find(const Component& view, std::string_view path) {
        SceneObject* object = view.Object().Find(path);
        if (!object) throw Error(fmt::format("No {}", path));
        return *object->GetComponent<T>();
    }

    static bool Shows(const Component& view, std::string_view path) {
        return view.Object().Find(path)->IsActiveInHierarchy();
    }
};

TEST_F(RunWindowsTest, TheCountdownShowsTheWholeSecondsLeftAndItsButtonsAsAsked) {
    CountdownView& view = AddCountdownView(core);
    RunFrames();
    EXPECT_FALSE(view.Object().IsActiveSelf()) << "it starts hidden";
    // Shows asks for activity in the whole hierarchy, so with the root still hidden the checks on
    // visible buttons below would fail.
    view.Object().SetActive(true);

    auto& ring = Find<SpriteImage>(view, "Panel/Timer/ui_ring_fill");
    // 9.99 gives the text 9, so the fraction is dropped and not rounded, while the ring still
    // follows it: 0.999 is a tenth of 9.99.
    view.Timer().SetValue(9.99f);
    EXPECT_EQ(Find<Label>(view, "Panel/Timer/txtTimer").Text(), "9");
    EXPECT_NEAR(ring.FillAmount(), 0.999f, 1e-4f);
    view.Timer().SetValue(0.5f);
    EXPECT_EQ(Find<Label>(view, "Panel/Timer/txtTimer").Text(), "0");

    view.SetTextFishPrice(40);
    view.SetTextFishBonus(15);
    EXPECT_EQ(Find<Label>(view, "Panel/btPayFish/Caption").Text(), "40");
    EXPECT_EQ(Find<Label>(view, "Panel/btWatchAds/Caption").Text(), "+15");

    struct Case {
        RevivalPayType type;
        bool ads, money;
    };
    // One view goes through the three types in turn, so a call must also switch back on what an
    // earlier one switched off: the money button goes on, on, off and the advert button off, on,
    // on.
    for (const Case& it : {Case{RevivalPayType::OnlyMoney, false, true}, Case{RevivalPayType::MoneyAndAds, true, true},
                           Case{RevivalPayType::OnlyAds, true, false}}) {
        view.ButtonsActiveState(it.type);
        EXPECT_EQ(Shows(view, "Panel/btWatchAds"), it.ads);
        EXPECT_EQ(Shows(view, "Panel/btPayFish"), it.money);
    }
    // The cast makes a value that the method has no case for; it has to throw instead of leaving
    // the buttons as they were.
    EXPECT_THROW(view.ButtonsActiveState(static_cast<RevivalPayType>(3)), ArgumentError);

    // The flag reaches the mark inverted: false puts NoAdvert on the button and true takes it off.
    view.SetIndicatorsState(false);
    EXPECT_TRUE(Shows(view, "Panel/btWatchAds/NoAdvert"));
    view.SetIndicatorsState(true);
    EXPECT_FALSE(Shows(view, "Panel/btWatchAds/NoAdvert"));
}

TEST_F(RunWindowsTest, TheCountdownPassesItsThreeButtons) {
    CountdownView& view = AddCountdownView(core);
    RunFrames();
    view.Object().SetActive(true);
    view.SetIndicatorsState(true);
    std::string heard;
    // Declared after heard, so it is destroyed before the string that the handlers write to.
    ConnectionSet connections;
    connections.Add(view.PayClick.Subscribe([&] { heard += "pay "; }));
    connections.Add(view.WatchAdsClick.Subscribe([&] { heard += "watch "; }));
    connections.Add(view.LoseProgressClick.Subscribe([&] { heard += "lose "; }));
    Press(Find(view, "Panel/btPayFish"));
    Press(Find(view, "Panel/btWatchAds"));
    Press(Find(view, "LoseProgress/btLoseProgress"));
    // One string for the three handlers checks order and count together: a button wired to the
    // wrong event, or to two, would change the text.
    EXPECT_EQ(heard, "pay watch lose ");
}

TEST_F(RunWindowsTest, TheCountdownLooksLikeTheGame) {
    CountdownView& view = AddCountdownView(core);
    RunFrames();
    view.Object().SetActive(true);
    view.SetTextFishPrice(40);
    view.SetTextFishBonus(15);
    view.Timer().SetValue(6.4f);
    view.SetIndicatorsState(true);
    RunSeconds(0.5);
    LookIn("English");
    // The second picture is taken with the NoAdvert mark on, so the two cover both states of the
    // button as well as both languages.
    view.SetIndicatorsState(false);
    LookIn("Russian");
}

TEST_F(RunWindowsTest, TheEnemyCardTakesItsRowAndThePlanetsBackgroundAndClosesFromEitherButton) {
    EnemyPopupInfoView& view = AddEnemyPopupInfoView(core);
    RunFrames();
    EXPECT_FALSE(view.Object().IsActiveSelf());
    view.Object().SetActive(true);

    // The card table names the level templates.
    RegisterLevelTemplates();
    const EnemyInfoDefinitions cards = EnemyInfoDefinitions::Load();
    view.SetInfo(*cards.GetEnemyInfo(EnemysNames::WoodStick));
    // A reference into cards, which therefore has to outlive it; the expectation on the text
    // colour reads it again.
    const EnemyInfoBgDefinition& dark = *cards.GetBgInfo(DbEntityId("Dark"));
    view.SetBg(dark);
    // The expected title is translated with whatever language is current, so the check does not
    // depend on which one is set.
    EXPECT_EQ(Find<Label>(view, "Card/txtHeader").Text(), Localization::Translate("Cards/WoodStick/Title"));
    EXPECT_EQ(Find<Label>(view, "Card/txtInfo").GetColor(), dark.colorText);

    // The handler only counts, and both presses have to arrive at the same event, which makes 2.
    int closes = 0;
    const Connection closing = view.CloseClick.Subscribe([&] { ++closes; });
    Press(Find(view, "Card/btClose"));
    Press(Find(view, "Card/btGotIt"));
    EXPECT_EQ(closes, 2);
}

TEST_F(RunWindowsTest, TheEnemyCardLooksLikeTheGame) {
    EnemyPopupInfoView& view = AddEnemyPopupInfoView(core);
    RunFrames();
    view.Object().SetActive(true);
    // The card table names the level templates.
    RegisterLevelTemplates();
    const EnemyInfoDefinitions cards = EnemyInfoDefinitions::Load();
    for (const char* language : {"English", "Russian"}) {
        // Set before SetInfo, so that the card is filled in under the language in which LookIn
        // then draws it.
        Localization::SetCurrentLanguage(language);
        view.SetInfo(*cards.GetEnemyInfo(EnemysNames::WoodStick));
        view.SetBg(*cards.GetBgInfo(DbEntityId("One")));
        RunSeconds(0.5);
        LookIn(language);
    }
    // back() needs both lists to hold at least one entry. The language is still Russian from the
    // last round of the loop.
    view.SetInfo(cards.enemyInfoList.back());
    view.SetBg(cards.enemyInfoBGList.back());
    LookIn("Russian");
}

TEST_F(RunWindowsTest, TheTabletSlidesInUnscaledTimeAndTakesPressesOnlyWhileUp) {
    TabletView& view = AddTabletView(core);
    RunFrames();
    auto& tablet = Find<RectTransform>(view, "Tablet");
    int presses = 0;
    const Connection pressed = view.OnTryBuyPlanet.Subscribe([&] { ++presses; });

    EXPECT_FALSE(Find(view, "Tablet/TabletTwo/button").IsInteractable()) << "lowered from the start";

    // Scaled time stands still from here to the end of the test, so the slides can finish only if
    // they run on unscaled time.
    Time::SetScale(0);
    view.SetTabletInfo("12", 30, 150);
    view.TabletMove(true);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(tablet.AnchoredPosition().y, 0);
    EXPECT_EQ(Find<Label>(view, "Tablet/ui_tablet/AllText/txtInfoCount").Text(), "12 / 30");
    EXPECT_EQ(Find<Label>(view, "Tablet/TabletTwo/button/Caption").Text(), "150");
    Press(Find(view, "Tablet/TabletTwo/button"));
    EXPECT_EQ(presses, 1);

    view.TabletMove(false);
    // The press falls 0.1 seconds into the lowering, so presses must be refused from its start and
    // not only once the tablet has arrived. After 0.4 seconds in all it must be at YValue.
    RunSeconds(0.1);
    EXPECT_LT(tablet.AnchoredPosition().y, -100) << "on its way down";
    Press(Find(view, "Tablet/TabletTwo/button"));
    EXPECT_EQ(presses, 1) << "a lowering tablet buys nothing";
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(tablet.AnchoredPosition().y, TabletView::YValue);
}

TEST_F(RunWindowsTest, APlanetStillToComeShowsOnlyThatItIsComing) {
    TabletView& view = AddTabletView(core);
    RunFrames();
    // The second number, the total in "12 / 30", also acts as the signal: at ComingSoonThreshold
    // the counts and the button give way to the notice.
    view.SetTabletInfo("40", TabletView::ComingSoonThreshold, 150);
    // The notice is switched by enabling its label and not by activating its object, so it is
    // queried differently from the other two.
    EXPECT_TRUE(Find<Label>(view, "Tablet/ui_tablet/txtComingSoon").IsEnabled());
    EXPECT_FALSE(Shows(view, "Tablet/ui_tablet/AllText"));
    EXPECT_FALSE(Shows(view, "Tablet/TabletTwo"));
    // An ordinary total on the same view has to undo the notice, so SetTabletInfo must set both
    // states and not just switch things off.
    view.SetTabletInfo("12", 30, 150);
    EXPECT_FALSE(Find<Label>(view, "Tablet/ui_tablet/txtComingSoon").IsEnabled());
    EXPECT_TRUE(Shows(view, "Tablet/TabletTwo"));
}

TEST_F(RunWindowsTest, TheTabletLooksLikeTheGame) {
    TabletView& view = AddTabletView(core);
    RunFrames();
    view.SetTabletInfo("12", 30, 150);
    view.TabletMove(true);
    RunSeconds(1);
    LookIn("English");
    LookIn("Russian");
    view.SetTabletInfo("40", TabletView::ComingSoonThreshold, 150);
    LookIn("English");
}

class CheckpointTest : public RunWindowsTest {
protected:
    CheckpointTest() {
        // The view goes in as an existing instance and the screen after it, both before the scene
        // is initialized; only then is the scene handed to the manager, which is asked for the
        // screen by type.
        scene.BindInstance(view);
        scene.Bind<CheckpointScreen>().AsSelfAndInterfaces();
        scene.Initialize();
        screens.Resolve(scene);
    }

    // Must stay the first of these members: the manager is resolved from it and the scene holds
    // its address, so it has to be made before them and destroyed after them.
    Container project;
    IScreenManager& screens = UIModuleExtensions::InstallUIModule(project).Resolve<IScreenManager>();
    Container scene{&project};
    CheckpointView& view = AddCheckpointView(core);
};

TEST_F(CheckpointTest, ShowsOverTheRunUntilTheGameHidesItAndNotForTheBackKey) {
    RunFrames();
    EXPECT_FALSE(view.Object().IsActiveSelf());
    Await(screens.ShowAsync<CheckpointScreen>());
    EXPECT_TRUE(view.Object().IsActiveSelf());

    // Three frames give the press time to be handled, so a screen still in the stack means that
    // the key was ignored and not just pending.
    Input::PressBack();
    RunFrames(3);
    EXPECT_TRUE(screens.IsInStack<CheckpointScreen>()) << "the back key does nothing";
    LookIn("English");
    LookIn("Russian");

    // Hiding through the manager deactivates the view and also takes the screen off the stack;
    // with nothing else shown, the top is null.
    Await(screens.HideAsync<CheckpointScreen>());
    EXPECT_FALSE(view.Object().IsActiveSelf());
    EXPECT_EQ(screens.TopScreen(), nullptr);
}

}  // namespace
}  // namespace Purrbit::Testing
