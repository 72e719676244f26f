/*
 * Loads client configurations from JSON and checks the game's own file, the defaults of missing
 * sections and the error for an unknown key. Read() writes a text into a temporary folder and
 * loads it through the same function that the game's file goes through.
 */
#include "game/shell/config/client_config.h"
#include "platform/assets/asset_folder.h"
#include "platform/container/container.h"
#include "platform/runtime/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/error_message.h"
#include "tests/support/temp_folder.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;

class StartupConfigTest : public EngineTest {
protected:
    Asset<ClientConfigHolder> Read(std::string_view json) {
        // The error test looks for this file name in the message. A second call overwrites the
        // first file.
        Files::Write(_folder / "client_config.json", json);
        return ClientConfigHolder::Load(_folder / "client_config.json");
    }

private:
    const TempFolder _folder;
};

TEST_F(StartupConfigTest, GameConfigurationNamesItsScenesAndKeepsItsAddressesOnExampleDomains) {
    const Asset<ClientConfigHolder> holder = ClientConfigHolder::Load(AssetFolder::Path("config/client_config.json"));
    const ClientConfig& config = holder->Item();
    EXPECT_EQ(config.runGame.sceneName, "Run");
    EXPECT_EQ(config.timeUrl, "") << "offline unless a time server is given";
    for (const std::string& address : {config.core.licenseUrlEn, config.core.licenseUrlRu, config.core.privacyUrlEn,
                                       config.core.privacyUrlRu, config.core.rateUrlAndroid, config.core.rateUrlIos})
        EXPECT_THAT(address, StartsWith("https://purrbit.example.com/"));
    EXPECT_THAT(config.core.supportEMail, EndsWith("@purrbit.example.com"));
    EXPECT_NE(config.core.uiSceneName, config.core.emptySceneName);
}

TEST_F(StartupConfigTest, SectionsLeftOutAreBoundAllTheSame) {
    const Asset<ClientConfigHolder> holder = Read(R"({"runGame": {"sceneName": "Elsewhere"}})");
    Container container;
    // Binds the sections that the JSON lacks as well, so resolving them does not fail; they hold
    // the defaults of their types.
    holder->BindSelf(container);
    EXPECT_EQ(container.Resolve<RunGameConfig>().sceneName, "Elsewhere");
    EXPECT_EQ(container.Resolve<CoreConfig>().emptySceneName, CoreConfig().emptySceneName);
    EXPECT_EQ(container.Resolve<HomeConfig>().sceneName, "");
    EXPECT_EQ(container.Resolve<AdsConfig>().androidAppKey, "");
    EXPECT_EQ(container.Resolve<AppMetricaConfig>().sessionTimeoutSec, AppMetricaConfig().sessionTimeoutSec);
    // Equal addresses show that the container hands out the holder's own objects and not copies.
    // The holder must therefore outlive whatever resolves them.
    EXPECT_EQ(&container.Resolve<DevToDevConfig>(), &holder->Item().devToDev);
    EXPECT_EQ(&container.Resolve<ClientConfig>(), &holder->Item());
}

TEST_F(StartupConfigTest, MisspeltKeyFailsNamingTheFileAndTheKey) {
    // The key is spelt with a c where the field is licenseUrlEn. Unknown keys are errors, so a
    // typing slip cannot quietly leave a default in place.
    const std::string message =
        MessageOfError<ContentError>([this] { Read(R"({"core": {"licenceUrlEn": "https://example.com"}})"); });
    EXPECT_THAT(message, AllOf(HasSubstr("client_config.json"), HasSubstr("licenceUrlEn")));
}

}  // namespace
}  // namespace Purrbit::Testing
