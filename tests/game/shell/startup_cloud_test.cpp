/*
 * Plays the game several times in a row and checks whether the local save or the cloud copy is
 * loaded. A first run signed in as ann leaves 42 fish in both places; later runs use the same data
 * folder or an empty one, and the fish and the log show which copy was taken. Going to the
 * background triggers the save and the upload, so it comes before Close().
 */
#include <nlohmann/json.hpp>

#include "framework/client/finance/i_finance_model.h"
#include "game/play/model/i_run_game_model.h"
#include "game/services/backend/cloud_copy_guard.h"
#include "game/shell/installers/core_installer.h"
#include "platform/device/device.h"
#include "platform/runtime/files.h"
#include "platform/scene/scope.h"
#include "platform/services/cloud_storage.h"
#include "tests/game/shell/startup_test.h"

namespace Purrbit::Testing {
namespace {

IRunGameModel& RunModel() {
    return CoreInstaller::S()->Resolve<IRunGameModel>();
}

// Reads the file on disk and not the running game, so it is called after Close(). The file has to
// exist.
bool HasPreference(const std::filesystem::path& dataFolder, const char* key) {
    return nlohmann::json::parse(Files::ReadText(dataFolder / "preferences.json")).contains(key);
}

double Fish() {
    return Scope::Project().Resolve<IFinanceModel>().Soft();
}

TEST_F(StartupTest, ProfilePausedWhileSignedInComesBackOnAnEmptyDevice) {
    PlaySignedInUntilAPause("ann", 42);
    Close();
    ASSERT_TRUE(std::filesystem::exists(CloudFolder() / "saves/ann.json"));

    // Another data folder acts as another device: it has no save and no stored consent, hence the
    // Accept() below.
    Launch({.dataFolder = folder / "other device", .user = "ann"});
    Accept();
    RunUntilTheRun();
    EXPECT_THAT(LogLines(), Contains("LoadSaveAsync: request remote save"));
    EXPECT_EQ(Fish(), 42);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StartupTest, LocalSaveWinsOverTheCloudAndNobodySignedInAsksNoCloud) {
    PlaySignedInUntilAPause("ann", 42);
    Close();

    Launch();
    RunUntilTheRun();
    EXPECT_THAT(LogLines(), Contains("LoadSaveAsync: use local save"));
    EXPECT_EQ(Fish(), 42);
    // The local save now gets 7 fish with nobody signed in, while the cloud still holds 42, so the
    // next run can tell them apart.
    Scope::Project().Resolve<IFinanceModel>().SetSoft(7);
    Device::SetInBackground(true);
    Close();

    Launch({.user = "ann"});
    RunUntilTheRun();
    EXPECT_EQ(Fish(), 7) << "the local save is taken, whatever the cloud holds";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StartupTest, CloudCopyThatDidNotComeIsNeitherOverwrittenNorLostWhenItComesLater) {
    PlaySignedInUntilAPause("ann", 42, [] { RunModel().OpenPlanet(DbEntityId("Dark")); });
    Close();
    const std::string cloudCopy = Files::ReadText(CloudFolder() / "saves/ann.json");

    const AppOptions otherDevice{.dataFolder = folder / "other device", .user = "ann"};
    // Only the first download fails. The pending key it leaves behind holds back uploads and makes
    // the next start ask the cloud again.
    Launch(otherDevice, [] { Cloud().Downloads.Queue({Reply::Fail()}); });
    Accept();
    RunUntilTheRun();
    EXPECT_EQ(Fish(), 0) << "a new profile is played meanwhile";
    Device::SetInBackground(true);
    Close();
    EXPECT_EQ(Files::ReadText(CloudFolder() / "saves/ann.json"), cloudCopy);
    EXPECT_TRUE(HasPreference(otherDevice.dataFolder, CloudCopyGuard::PendingKey));

    Launch(otherDevice);
    RunUntilTheRun();
    EXPECT_THAT(LogLines(), Contains("LoadSaveAsync: request remote save")) << "though there is a local save";
    EXPECT_EQ(Fish(), 42);
    EXPECT_TRUE(RunModel().IsPlanetOpened(1));
    // The profile played in the meantime is set aside in a file of its own.
    EXPECT_THAT(SaveFiles(otherDevice.dataFolder), Contains(HasSubstr("interim")));
    Device::SetInBackground(true);
    Close();
    EXPECT_FALSE(HasPreference(otherDevice.dataFolder, CloudCopyGuard::PendingKey));
    EXPECT_NE(Files::ReadText(CloudFolder() / "saves/ann.json"), cloudCopy) << "uploads go on";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Purrbit::Testing
