/*
 * Follows start-up from the consent window to the run and checks what it waits for, skips and
 * stores. A launch asks for consent unless the preferences already hold its key; confirming leads
 * through the services and the profile into the run, and the exit button quits. The tests press
 * buttons and run frames until a condition holds, then look at the log, the save files and the
 * preferences on disk.
 */
#include <nlohmann/json.hpp>

#include "framework/client/profile/i_player_profile_service.h"
#include "game/shell/consent/gdpr_module.h"
#include "game/shell/states/game_state_controller.h"
#include "platform/assets/localization.h"
#include "platform/device/device.h"
#include "platform/device/recorded_apps.h"
#include "platform/runtime/files.h"
#include "platform/runtime/time.h"
#include "platform/scene/scope.h"
#include "platform/services/social_service.h"
#include "tests/game/shell/startup_test.h"

namespace Purrbit::Testing {
namespace {

/// Between runs, when there is no engine.
nlohmann::json ReadPreferences(const std::filesystem::path& dataFolder) {
    // Without a file the result is an empty object, so a lookup simply finds no key.
    const auto file = dataFolder / "preferences.json";
    return std::filesystem::exists(file) ? nlohmann::json::parse(Files::ReadText(file)) : nlohmann::json::object();
}

bool HasConsentFlag(const std::filesystem::path& dataFolder) {
    // Looks for the key and ignores its value, as start-up itself does.
    return ReadPreferences(dataFolder).contains(GDPRModule::DataKey);
}

bool IsLoadingShown() {
    return IsShown("ProjectScope", "LoadingView");
}

TEST_F(StartupTest, RefusingConsentQuitsWithoutFlagOrProfileAndAsksAgainNextTime) {
    Launch();
    RunUntil([this] { return CanPress("btConfirm"); }, "consent window");
    EXPECT_TRUE(IsLoadingShown()) << "the window lies over the loading screen";
    EXPECT_FALSE(CanPress("btExit")) << "the way out shows only after a while";
    // Game time stands still behind the window. The exit button appears all the same, so its delay
    // cannot depend on scaled time.
    EXPECT_EQ(Time::Scale(), 0);

    // Together with the wait below this brackets the delay: no button after 4.5 seconds, but one
    // soon afterwards.
    RunSeconds(4.5);
    EXPECT_FALSE(CanPress("btExit"));
    RunUntil([this] { return CanPress("btExit"); }, "exit button", 1);
    Click("btExit");
    EXPECT_TRUE(GetEngine().IsQuitRequested());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsShown("ProjectScope", "GDPRModule/Canvas"));
    Close();

    EXPECT_FALSE(HasConsentFlag(DataFolder()));
    EXPECT_THAT(SaveFiles(), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());

    Launch();
    RunUntil([this] { return CanPress("btConfirm"); }, "consent window at the next start");
}

TEST_F(StartupTest, AcceptingRunsStartUpIntoTheRunAndIsNotAskedAgain) {
    Launch();
    Accept();
    RunUntilTheRun();
    EXPECT_EQ(Time::Scale(), 1);
    // The loading screen may outlast the entry into the run for a moment, so its end is waited for
    // separately.
    RunUntil([] { return !IsLoadingShown(); }, "hidden loading screen", 1);
    auto& profile = Scope::Project().Resolve<IPlayerProfileService>();
    profile.Save();
    const std::string saved = ToText(profile.ExportForRemote());
    // Holds the offset at which each name is found in the saved text. If none is missing and the
    // offsets are already sorted, the segments were saved in the order listed here.
    std::vector<size_t> segments;
    for (const char* segment :
         {"PlayerFinanceStorage", "CoreStorage", "HistoryStorage", "CatsStorage", "RunGameStorage"})
        segments.push_back(saved.find(segment));
    EXPECT_THAT(segments, AllOf(Each(Ne(std::string::npos)), WhenSorted(ContainerEq(segments))))
        << "the root's models first, then those of the core scene in their order: " << saved;
    EXPECT_THAT(LogLines(), IsSupersetOf({"LoadSaveAsync", "LoadSaveAsync: use local save", "FacebookWrapper",
                                          "AdvertisementManager", "FirebaseManager"}));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    Close();
    EXPECT_TRUE(HasConsentFlag(DataFolder()));

    Launch();
    RunUntilTheRun();
    EXPECT_FALSE(CanPress("btConfirm"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StartupTest, ConsentLinksOpenThePagesInThePlayersLanguage) {
    Launch();
    RunUntil([this] { return CanPress("btConfirm"); }, "consent window");
    // A reference, so the list grows with each click below.
    const auto& links = Engine::Instance<RecordedApps>().links;
    Click("btLicence");
    Click("btPrivacy");
    // Changed while the window is open, which shows that the address is chosen at each click and
    // not when the window appears.
    Localization::SetCurrentLanguage("Russian");
    Click("btLicence");
    Click("btPrivacy");
    EXPECT_THAT(links, ElementsAre("https://purrbit.example.com/en/terms", "https://purrbit.example.com/en/privacy",
                                   "https://purrbit.example.com/ru/terms", "https://purrbit.example.com/ru/privacy"));
    EXPECT_TRUE(CanPress("btConfirm")) << "the window stays";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StartupTest, SwitchToTheRunWhileInItOnlyFlashesTheLoadingScreen) {
    Launch();
    Accept();
    RunUntilTheRun();
    // Counts the entries into the run state in the log. The count must stay at 1, since a switch
    // to the state already active does not enter it again.
    const auto entries = [this] {
        return std::ranges::count_if(LogLines(),
                                     [](const std::string& line) { return line.ends_with("-> RunGameState"); });
    };
    ASSERT_EQ(entries(), 1);

    // The loading screen is up as soon as the call returns, before any frame has run, and within
    // two frames the task is done and the screen gone.
    const Task<> again = Scope::Project().Resolve<IGameStateController>().SwitchToPlayRunStateAsync({});
    EXPECT_TRUE(IsLoadingShown());
    RunFrames(2);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_FALSE(IsLoadingShown());
    EXPECT_EQ(GameState(), "RunGameState");
    EXPECT_EQ(entries(), 1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StartupTest, SilentServiceHoldsStartUpForThreeAttemptsAndTheGameGoesOnWithout) {
    Launch({}, [] { Social().Initializations.SetDefault(Reply::Stall()); });
    Accept();
    // This service comes after the stalled one, so its line in the log shows that start-up has
    // given up waiting and moved on.
    RunUntil([this] { return std::ranges::count(LogLines(), "AdvertisementManager") > 0; }, "the next service", 16);
    EXPECT_THAT(LogLines(), Contains(HasSubstr("FacebookWrapper did not start in 3 attempts")));
    RunUntilTheRun();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StartupTest, StoredConsentOfAnyValueCounts) {
    // Written before the launch. There is no Accept() here: if the value 0 were read as a refusal,
    // the consent window would stay and the run would not be reached.
    Files::Write(DataFolder() / "preferences.json", nlohmann::json{{GDPRModule::DataKey, "0"}}.dump());
    Launch();
    RunUntilTheRun();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StartupTest, PauseBeforeTheProfileHasLoadedSavesNothingAndOneAfterItSavesEachTime) {
    Launch();
    RunUntil([this] { return CanPress("btConfirm"); }, "consent window");
    // The profile is not loaded yet, so a save now would store something the player never had.
    Device::SetInBackground(true);
    Device::SetInBackground(false);
    EXPECT_THAT(SaveFiles(), IsEmpty());

    Click("btConfirm");
    RunUntilTheRun();
    Device::SetInBackground(true);
    // Listed before another frame runs, so the save must happen within the pause call itself.
    const auto first = SaveFiles();
    EXPECT_THAT(first, Not(IsEmpty()));
    Device::SetInBackground(false);
    RunFrames();
    EXPECT_THAT(LogLines(), Contains("[PlayerProfileService] Save"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Purrbit::Testing
