/*
 * Puts the core scene's windows side by side under one root and checks how they share the screen
 * stack and the taps. The fixture builds the views as members, binds a screen to each and then
 * registers the scene, after which the tests drive the windows by taps and the back key. One test
 * walks a table of windows, opening and closing them one at a time. The other piles them up,
 * checks that a covered window gets no tap, and lets the back key peel the stack from the top.
 */
#include "framework/client/bank/i_bank_item_controller.h"
#include "framework/client/bank/ui/i_bank_item_view_factory.h"
#include "framework/client/bank/ui/iap_purchase_status_screen.h"
#include "framework/client/core/core_config.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/sound/i_sound_service.h"
#include "framework/db/game_configs.h"
#include "game/scenes/windows/bank_window.h"
#include "game/scenes/windows/message_window.h"
#include "game/scenes/windows/notes_window.h"
#include "game/scenes/windows/rate_us_window.h"
#include "game/scenes/windows/settings_window.h"
#include "game/screens/bank/bank_offer_screen.h"
#include "game/screens/bank/bank_screen.h"
#include "game/screens/message/common_window_screen.h"
#include "game/screens/notes/history_view.h"
#include "game/screens/notes/note_screen.h"
#include "game/screens/rate_us/rate_us_screen.h"
#include "game/screens/settings/settings_screen.h"
#include "game/services/backend/fake_backend.h"
#include "game/shell/history/history_model.h"
#include "game/shell/offer_ids.h"
#include "game/shell/rate_us/rate_us_controller.h"
#include "platform/device/recorded_apps.h"
#include "platform/runtime/engine.h"
#include "tests/game/windows/windows_test.h"

namespace Purrbit::Testing {
namespace {

/// All the windows at once, as the core scene holds them.
class EveryWindowTest : public WindowsTest {
protected:
    // The views below are members, so they are built before this body runs and can be bound here.
    // Register() has to come last: it initializes the scene container and resolves the screens
    // from it.
    EveryWindowTest() {
        SceneContainer().BindInstance(config);
        SceneContainer().Bind<FakeBackend>().As<IBackendService>();
        SceneContainer().Bind<RateUsController>().AsInterfaces();
        SceneContainer().BindInstance(notes.history);
        Bind<CommonWindowScreen>(message);
        Bind<BankScreen>(bank);
        Bind<BankOfferScreen>(offer);
        Bind<SettingsScreen>(settings);
        Bind<RateUsScreen>(rateUs);
        Bind<NoteScreen>(notes.view);
        Register();
    }

    struct Window {
        const char* name;
        std::function<Task<>()> show;
        // Whether the back key alone takes the window off the stack. It is false for the message,
        // which the test then closes itself.
        bool closesOnBack;
    };

    // The entries hold functions, not started tasks, so a window opens when the loop reaches its
    // entry and not while the table is built. The offer's definition is looked up at that point
    // too.
    std::vector<Window> Windows() {
        auto& configs = Project().Resolve<IGameConfigs>();
        return {
            {"message",
             [this] { return Screens().ShowAsync<CommonWindowScreen>({"Window/Title", "Window/NoMail/BtText"}); },
             false},
            {"bank", [this] { return Screens().ShowAsync<BankScreen>(); }, true},
            {"offer",
             [this, &configs] {
                 return Screens().ShowAsync<BankOfferScreen>({&configs.Get<BankItemDefinition>(OfferIds::BetterOffer)});
             },
             true},
            {"settings", [this] { return Screens().ShowAsync<SettingsScreen>(); }, true},
            {"rate us", [this] { return Screens().ShowAsync<RateUsWindow>(RateUsArgs()); }, true},
            {"notes", [this] { return Screens().ShowAsync<NoteScreen>(); }, true}};
    }

    const CoreConfig config;
    CommonWindowView& message = BuildMessageWindow(Root());
    BankView& bank = BuildBankWindow(Root());
    BankOfferView& offer = BuildBankOfferWindow(Root());
    SettingsView& settings = BuildSettingsWindow(Root());
    RateUsView& rateUs = BuildRateUsWindow(Root());
    NotesWindow notes = BuildNotesWindow(Root());
};

TEST_F(EveryWindowTest, EachStopsTapsBehindItAndTheBackKeyClosesAllButTheMessage) {
    for (const Window& window : Windows()) {
        SCOPED_TRACE(window.name);
        Await(window.show());
        RunSeconds(0.5);
        for (const auto& [x, y] : {std::pair{0.03f, 0.03f}, {0.97f, 0.03f}, {0.03f, 0.97f}, {0.97f, 0.97f}})
            TapAt(x, y);
        // The count runs on from window to window, so a tap let through by one would fail the
        // later rounds as well.
        EXPECT_EQ(TapsBehind(), 0);
        ASSERT_THAT(Screens().Stack(), SizeIs(1)) << "no tap closed it";

        PressBack();
        RunSeconds(0.5);
        EXPECT_EQ(Screens().Stack().empty(), window.closesOnBack);
        // The message is still on the stack here. Unless it goes, the next round would find two
        // screens where it expects one.
        if (!window.closesOnBack) Screens().TopScreen()->GoBack();
        RunFrames(2);
    }
}

TEST_F(EveryWindowTest, WindowsOpenedOverOthersLieOverThemAndBackOutInTurn) {
    Await(Screens().ShowAsync<SettingsScreen>());
    Click("btRateUs");
    RunSeconds(0.5);
    // A single star leads to the dislike panel, which takes a while to appear after the tap.
    Click("btStar1");
    RunSeconds(1);
    // The settings have a btContact as well, and ButtonNamed takes the first path that ends with
    // the given name, so the longer path picks the button in the rating.
    Click("RateUs/wDislike/btContact");
    RunFrames(2);
    EXPECT_EQ(StackText(), "[stack=SettingsScreen]") << "a mail client took it";

    // The settings stay open, so the bank becomes the second screen, and the purchase status,
    // opened by the first gift button, the third.
    Await(Screens().ShowAsync<BankScreen>());
    Click(*bank.Object().Find("Panel/Content/Gifts/pRoot")->GetComponentInChildren<Button>());
    RunFrames(2);
    EXPECT_EQ(StackText(), "[stack=SettingsScreen,BankScreen,IAPPurchaseStatusScreen]");
    // Click taps the screen at the button's centre instead of calling the button, so the bank
    // above is in the way and nothing is shared.
    Click("Settings/Panel/btShare");
    EXPECT_THAT(Engine::Instance<RecordedApps>().sharedTexts, IsEmpty()) << "the settings lie under the bank";
    for (const char* left : {"[stack=SettingsScreen,BankScreen]", "[stack=SettingsScreen]", "[stack=]"}) {
        PressBack();
        RunSeconds(0.5);
        EXPECT_EQ(StackText(), left);
    }
}

}  // namespace
}  // namespace Purrbit::Testing
