/*
 * Checks the version that ships with the program and the fallback when the version file cannot be
 * read. The service reads the file on first use and keeps the result, so a test that changes the
 * file has to ask for a new read.
 */
#include "framework/engine/version/version_service.h"
#include "platform/assets/asset_folder.h"
#include "platform/device/device.h"
#include "platform/runtime/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace Quorvel {
namespace {

using namespace ::testing;
using VersionTest = Testing::EngineTest;

TEST_F(VersionTest, ShippedVersionIsTheProgramsAndIsReadOnce) {
    EXPECT_GT(VersionService::VersionCode(), 0);
    EXPECT_EQ(VersionService::VersionString(), Device::Version());
    // Several reads leave a single log entry, which shows that the version was loaded once.
    EXPECT_THAT(LogLines(), ElementsAre("Game version: " + VersionService::FullVersionString()));
}

TEST_F(VersionTest, AnyUnreadableVersionIsOneErrorAndCodeZero) {
    const Testing::TempFolder folder;
    AssetFolder::SetRoot(folder.Path());
    EXPECT_EQ(VersionService::FullVersionString(), "n/a (0)");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Error loading version from version: ")));

    // Keys match in any case and unknown ones are ignored. A missing text is left empty, but 40000
    // does not fit the code and spoils the whole version, as do null and an empty file.
    const std::pair<const char*, std::string> cases[] = {
        {R"({"VERSIONSTRING": "1.4.2", "versionCode": 37, "other": []})", "1.4.2 (37)"},
        {R"({"versionString": "1.4.2", "versionCode": 40000})", "n/a (0)"},
        {R"({"versionCode": 5})", " (5)"},
        {"null", "n/a (0)"},
        {"", "n/a (0)"},
    };
    Files::Write(folder / "version.json", "");
    StartEngine();
    AssetFolder::SetRoot(folder.Path());
    for (const auto& [text, expected] : cases) {
        Files::Write(folder / "version.json", text);
        // Passing true reads the file again; otherwise the result of the previous case would
        // remain.
        VersionService::Initialize(true);
        EXPECT_EQ(VersionService::FullVersionString(), expected) << text;
        EXPECT_THAT(TakeErrors(), SizeIs(expected == "n/a (0)" ? 1 : 0)) << text;
    }
}

}  // namespace
}  // namespace Quorvel
