/*
 * Plays scripts against a tiny game made of canvases and buttons, then checks the JSON lines they
 * print, the failures they raise and the state they leave in the engine. A test builds the scene
 * it needs on top of a menu with one link button, and feeds it commands as text. The scene, the
 * clock and the error count carry on from one script to the next within a test. The robots that
 * play by themselves are tried the same way, on scenes where the play button is covered, hidden or
 * faulty. The check of holdings needs no game and is given states directly.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/device/input.h"
#include "platform/device/notification_center.h"
#include "platform/device/recorded_apps.h"
#include "platform/render/image.h"
#include "platform/runtime/time.h"
#include "platform/services/advert_service.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/sprite_image.h"
#include "tests/support/temp_folder.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/robot.h"

namespace Purrbit {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// The game is one button in the top half of the screen, which opens a link.
class PlaytestTest : public ::testing::Test {
protected:
    PlaytestTest() {
        AddAllStateKeys(_playtest);
        _menu.AddComponent<Canvas>();
        // The canvas has its origin in the middle and is 1920 units high on a screen of 960
        // pixels. So 480 units up is 240 pixels above the centre, a quarter of the way down: `tap
        // 0.5 0.25` hits the button.
        AddButton(_menu, "btLink", {0, 480}, [] { Apps().OpenUrl("https://example.com"); });
    }

    /// Answers what was printed.
    std::string Play(const std::string& script) {
        std::istringstream lines(script);
        RunScript(lines, AllCommands(), _playtest);
        // Leaves an empty stream behind, so the next call answers only with its own lines. A
        // script that fails throws before this, and what it printed stays for the next call.
        return std::exchange(_output, {}).str();
    }

    void ExpectFailure(const std::string& script, const std::string& message) {
        // Part of the message is enough, but the type must be `PlaytestFailure`.
        EXPECT_THAT([&] { Play(script); }, ThrowsMessage<PlaytestFailure>(HasSubstr(message)));
    }

    void ShowAdvert(AdvertKind kind) {
        Adverts().Initialize({.kinds = {kind}});
        Adverts().Cache(kind);
        _playtest.RunFrames();
        // The advert may not be up yet when this returns, so scripts go on with `until advert
        // true`.
        Adverts().Show(kind);
    }

    Button& AddButton(SceneObject& parent, std::string name, Vector2 position, std::function<void()> click) {
        auto& button =
            RectTransform::Create(parent, std::move(name), {200, 200}, position).Object().AddComponent<Button>();
        button.Clicked.Subscribe(&button, std::move(click));
        return button;
    }

    /// A window over the whole screen, which takes every tap; `closable` gives it a btClose.
    SceneObject& AddWindow(bool closable) {
        SceneObject& canvas = SceneObject::Create("Window");
        canvas.AddComponent<Canvas>(10);
        SceneObject& panel = RectTransform::CreateStretched(canvas, "Panel").Object();
        panel.AddComponent<SpriteImage>();
        // Hides the whole canvas and does not destroy it, so a test can bring the window back with
        // `SetActive(true)`.
        if (closable) AddButton(panel, "btClose", {0, 0}, [&canvas] { canvas.SetActive(false); });
        return canvas;
    }

    // The order of these members matters: the playtest takes the folder's path and a reference to
    // the output, and the menu is created in the engine that the playtest brings. Destruction runs
    // the other way, so the folder goes last.
    TempFolder _folder;
    std::ostringstream _output;
    Playtest _playtest{{.app = {.dataFolder = _folder.Path()}}, _output};
    SceneObject& _menu = SceneObject::Create("Menu");
};

TEST_F(PlaytestTest, TapsCountFromTheTopLeftAndLinksArePrinted) {
    const std::string link = "{\"link\":\"https://example.com\"}\n";
    // 0.75 from the top is in the lower half, where there is no button, so only `buttons` prints.
    // The remark and the blank line are passed over.
    EXPECT_EQ(Play("tap 0.5 0.75 # misses\n\nbuttons"), "[\"Menu/btLink\"]\n");
    EXPECT_EQ(Play("tap 0.5 0.25\nclick \"btLink\""), link + link);
}

TEST_F(PlaytestTest, FailureNamesItsLineAndItsReason) {
    ExpectFailure("wait 0\njump", "line 2: jump: There is no such command");
    ExpectFailure("until errors", "Write: until KEY VALUE [SECONDS]");
    ExpectFailure("back twice", "Write: back");
    // -1 and nan would parse as numbers, and 1s begins with one; a wait refuses them all the same.
    for (const char* word : {"soon", "-1", "nan", "1s"}) ExpectFailure(fmt::format("wait {}", word), "not a number");
    ExpectFailure("tap 100 200", "not a number from 0 to 1");
    ExpectFailure("expect mood good", "no key 'mood'");
    // Waits its one second in vain, and the message then gives the value that the key really has.
    ExpectFailure("until timeScale 0 1", "timeScale is 1.0");
    ExpectFailure("click btMissing", "missing, hidden or covered");
    ExpectFailure("pause\nback", "background");
}

TEST_F(PlaytestTest, ErrorsAreCountedUnlessTolerated) {
    _playtest.Tolerate([](const LogEntry& entry) { return entry.message == "normal"; });
    Log::Error("normal");
    Log::Warning("mild");
    Log::Error("grave");
    Time::SetScale(0.1f);
    // Of the three entries only "grave" counts: "normal" is tolerated and a warning is no error.
    // The float 0.1f is not exactly 0.1, yet the key has to match the text.
    Play("expect errors 1\nexpect timeScale 0.1");
}

TEST_F(PlaytestTest, PurchasesThatAreRefusedOrTooDearAreNormalPlay) {
    Log::Error("Cannot purchase 2003 SoftCurrencyReward=80");
    Log::Error("[BankOfferScreen] 1001 PackReward=SoftCurrencyReward=200 was not bought: NotEnoughResourceException");
    Log::Error("[BankOfferScreen] 1001 PackReward=SoftCurrencyReward=200 was not bought: Cannot purchase 1001");
    Play("expect errors 0");
    // The first of these has the form of a refused offer but another cause, and the second has a
    // known cause without the offer's form. Both must count, which takes the total from 0 to 2.
    Log::Error("[BankOfferScreen] 1001 PackReward=SoftCurrencyReward=200 was not bought: the disk is full");
    Log::Error("[BankScreen] was not bought: NotEnoughResourceException");
    Play("expect errors 2");
}

TEST_F(PlaytestTest, BackgroundHasNoFramesButNotificationsFallDue) {
    Notifications().RegisterChannel({.id = "default"});
    Notifications().Send({"Meow", "Come back", Time::LocalNow() + 1h}, "default");
    // The notification is due in an hour, which is the 3600 seconds skipped.
    EXPECT_EQ(Play("pause\nwait 10\nskip 3600"), "{\"notification\":\"Meow: Come back\"}\n");
    // Half a second at 60 frames a second is 30 frames; frames run during the ten seconds in the
    // background would show up here. The second `measure` starts from zero again.
    EXPECT_THAT(Play("resume\nwait 0.5\nmeasure"), HasSubstr("{\"frames\":30,"));
    EXPECT_THAT(Play("measure"), HasSubstr("{\"frames\":0,"));
}

TEST_F(PlaytestTest, GameThatAsksToQuitIsClosed) {
    Engine& engine = Engine::Current();
    const Connection leave = engine.On(FramePhase::Update, [&] { engine.RequestQuit(); });
    Play("until quit true\nwait 1");
    EXPECT_TRUE(engine.IsPaused());
    // The quit is asked for in the first update, so `wait 1` must add no frames.
    EXPECT_EQ(Time::Frame(), 1);
}

TEST_F(PlaytestTest, AdvertCoversTheGameUntilItsButtonIsClicked) {
    ShowAdvert(AdvertKind::Interstitial);
    const auto shot = _folder / "advert.png";
    // After one second the advert hides the menu's button and does not offer its own yet, hence
    // the empty list.
    EXPECT_EQ(Play("until advert true\nwait 1\nbuttons\nshot " + shot.string()), "[]\n");
    // The middle of a 540x960 shot against its corner: the advert must have drawn something.
    EXPECT_NE(Image::LoadPng(shot).At(270, 480), Image::LoadPng(shot).At(0, 0));
    // Now 3.1 seconds in, the way out is there.
    EXPECT_EQ(Play("wait 2.1\nbuttons"), "[\"Advert/Panel/btCloseAdvert\"]\n");
    EXPECT_EQ(Play("click btCloseAdvert\nexpect advert false\nbuttons"), "[\"Menu/btLink\"]\n");

    ShowAdvert(AdvertKind::Rewarded);
    Play("until advert true\nclick btCloseAdvert\nexpect advert false\nexpect errors 0");
}

TEST_F(PlaytestTest, RunKeysAreNullWithoutARun) {
    Play("expect uiState null\nexpect angle null\nexpect speed null\nexpect airborne null");
    const std::string state = Play("state");
    for (const char* key : {"deaths", "angle", "speed", "airborne"})
        EXPECT_THAT(state, HasSubstr(fmt::format("\"{}\":null,", key)));
    // The language is known without a run, unlike the keys before it.
    Play("expect ownedCats null\nexpect coveredCats null\nexpect storeCat null\nexpect language English");
}

TEST_F(PlaytestTest, MonkeyClosesWindowsUntilPlayCanStart) {
    SceneObject& menu = _menu;
    AddButton(menu, "btPlayGame", {0, -480}, [] {});
    SceneObject& window = AddWindow(true);
    // Lets the monkey's random taps bring the window back, so the second script has something to
    // close again.
    AddButton(menu, "btOpen", {300, 0}, [&window] { window.SetActive(true); });

    // No random deeds: the window is closed afterwards.
    EXPECT_THAT(Play("monkey 0\nbuttons"), HasSubstr("\"Menu/btPlayGame\""));
    EXPECT_FALSE(window.IsActiveSelf());
    EXPECT_THAT(Play("monkey 60\nbuttons\nexpect errors 0"), HasSubstr("\"Menu/btPlayGame\""));
}

TEST_F(PlaytestTest, MonkeyFailsWhenPlayIsOutOfReach) {
    Button& play = AddButton(_menu, "btPlayGame", {0, -480}, [] {});
    SceneObject& window = AddWindow(false);
    ExpectFailure("monkey 1", "Play is out of reach");

    // Without its button a game that shows nothing is out of reach too.
    window.SetActive(false);
    play.Object().SetActive(false);
    // The script gives no seed, so the message names the default, 1. With no time to play, the
    // failure comes at 0.0 seconds.
    ExpectFailure("monkey 0", "Seed 1, after 0.0 seconds of the monkey: Play is out of reach");
}

TEST_F(PlaytestTest, MonkeyLeavesTheHomeRoomsCustomisationAndPlays) {
    Button& playGame = AddButton(_menu, "btPlayGame", {0, -480}, [] {});
    // Only `btBack` can be pressed at first. It uncovers `btPlay`, which in turn hides the room
    // and shows `btPlayGame`, so the monkey has to take both steps in order.
    playGame.Object().SetActive(false);
    SceneObject& room = SceneObject::Create("Home");
    room.AddComponent<Canvas>(5);
    // The customisation hides the room's play button until its own way back is pressed.
    Button& play = AddButton(room, "btPlay", {0, 0}, [&] {
        room.SetActive(false);
        playGame.Object().SetActive(true);
    });
    play.Object().SetActive(false);
    // Declared ahead of the button because its own click handler uses it; the pointer is set long
    // before the first click.
    Button* back = nullptr;
    back = &AddButton(room, "btBack", {0, 300}, [&] {
        back->Object().SetActive(false);
        play.Object().SetActive(true);
    });

    EXPECT_THAT(Play("monkey 0\nbuttons\nexpect errors 0"), HasSubstr("\"Menu/btPlayGame\""));
    EXPECT_FALSE(room.IsActiveSelf());
}

TEST_F(PlaytestTest, MonkeyTapsAWindowThatWaitsForATap) {
    AddButton(_menu, "btPlayGame", {0, -480}, [] {});
    // As the gift over a stopped planet: nothing to press, and a tap anywhere opens it.
    SceneObject& gift = AddWindow(false);
    // Any press lifts the gift, wherever it lands, so the monkey has to tap without a button to
    // aim at.
    const Connection open = Engine::Current().On(FramePhase::Update, [&gift] {
        if (Input::WasPointerPressed()) gift.SetActive(false);
    });
    EXPECT_THAT(Play("monkey 0\nbuttons"), HasSubstr("\"Menu/btPlayGame\""));
}

TEST_F(PlaytestTest, MonkeyFindsPlayAfterEveryMinute) {
    // A window with no way out that goes by itself after four minutes: only the checks along the way see it.
    AddButton(_menu, "btPlayGame", {0, -480}, [] {});
    SceneObject& window = AddWindow(false);
    const Connection lift = Engine::Current().On(FramePhase::Update, [&window] {
        // 14400 frames are four of the script's five minutes. At the end Play is within reach
        // again, so a single check there would pass.
        if (Time::Frame() > 4 * 60 * 60) window.SetActive(false);
    });
    ExpectFailure("monkey 300", "Play is out of reach");
}

TEST(HoldingsTest, FailsOnFishBelowZeroAndOnWhatIsGone) {
    struct Case {
        std::vector<const char*> states;
        // Null when all the states must be accepted.
        const char* failure;
    };
    // The states of a case are noted in order. Fish may fall as far as 0, but cats, room items and
    // planets may only be gained. A null stands for unknown and not for none: Bolt is still missed
    // after the null between the two lists. Lists come as arrays or as text with commas.
    const Case cases[] = {
        {{R"({"fish":3})", R"({"fish":0,"ownedCats":null})", R"({"fish":null})"}, nullptr},
        {{R"({"fish":3})", R"({"fish":-1})"}, "The fish are -1."},
        {{R"({"ownedCats":["Marcus","Bolt"]})", R"({"ownedCats":null})", R"({"ownedCats":["Marcus"]})"},
         "The cat Bolt is lost; ownedCats has held Bolt,Marcus."},
        {{R"({"roomOwned":"bed_basket,bowl_plain"})", R"({"roomOwned":"bed_basket,bowl_plain,bowl_feast"})",
          R"({"roomOwned":"bed_basket,bowl_feast"})"},
         "The room item bowl_plain is lost"},
        // Order does not matter, and a key gains while another is unknown.
        {{R"({"openPlanets":["One"],"ownedCats":["Marcus"]})", R"({"openPlanets":["Dark","One"],"ownedCats":null})",
          R"({"openPlanets":["One","Dark"],"ownedCats":["Marcus","Bolt"]})"},
         nullptr},
        {{R"({"openPlanets":["One","Dark"]})", R"({"openPlanets":["One"]})"}, "The planet Dark is lost"},
    };
    for (const Case& each : cases) {
        // Fresh for each case, or the cats of one would count as lost in the next.
        Robot::Holdings holdings;
        const auto noteAll = [&] {
            for (const char* state : each.states) holdings.Note(Playtest::Json::parse(state));
        };
        if (each.failure) {
            // The last state is printed to tell which case went wrong.
            EXPECT_THAT(noteAll, ThrowsMessage<PlaytestFailure>(HasSubstr(each.failure))) << each.states.back();
        } else {
            EXPECT_NO_THROW(noteAll()) << each.states.back();
        }
    }
}

TEST_F(PlaytestTest, RobotsFailOnAnErrorLine) {
    SceneObject& menu = _menu;
    AddButton(menu, "btPlayGame", {0, -480}, [] { Log::Error("play broke"); });
    ExpectFailure("monkey 120", "An error was logged: play broke");

    // Autoplay presses the windows' own ways out, and the menu's play button.
    AddButton(menu, "btGotIt", {300, 0}, [] { Log::Error("card broke"); });
    // `btPlayGame` still logs its own error, so this message shows that `btGotIt` is pressed
    // first, and that the monkey's old error is not reported again.
    ExpectFailure("autoplay 1", "An error was logged: card broke");
}

TEST_F(PlaytestTest, AutoplayGivesUpWithoutARun) {
    // No levels are asked for, so it ends without a failure and prints nothing.
    EXPECT_EQ(Play("autoplay 0"), "");
    ExpectFailure("autoplay 1", "Won 0 levels; the next was not won within 120 seconds");
    ExpectFailure("autoplay all", "Won 0 levels; the next was not won within 120 seconds");
}

TEST_F(PlaytestTest, RecordAndReplayNeedALevelInPlay) {
    ExpectFailure("record taps.json", "No level came into play");
    // One argument too few, a word that is not accepted, and one too many.
    for (const char* wrong : {"replay taps.json 1", "replay taps.json one 3", "replay taps.json 1 2 3"}) {
        ExpectFailure(wrong, "Write: replay");
    }
    // `none` is a valid argument, so this gets past the usage check and fails for want of a level.
    ExpectFailure("replay taps.json none", "No level came into play");
}

}  // namespace
}  // namespace Purrbit
