#include "app/application.h"

#include <gmock/gmock.h>

#include "platform/device/preferences.h"
#include "platform/services/cloud_storage.h"
#include "tests/support/temp_folder.h"

namespace Purrbit {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(ApplicationTest, ClosingPausesThenQuitsAndWaitsForTheUpload) {
    const TempFolder folder;
    const SystemClock clock;
    std::vector<std::string> heard;
    {
        Application run({.dataFolder = folder / "data", .cloudFolder = folder / "cloud"}, {.clock = clock});
        const Connection onQuit = run.GetEngine().Quitting.Subscribe([&] { heard.emplace_back("quit"); });
        const Connection onPause = run.GetEngine().PauseChanged.Subscribe([&](bool) {
            heard.emplace_back("pause");
            Log::Info("Saving.");
            Prefs().SetInt("fish", 7);
            Cloud().Upload("/saves/ann.json", ToBytes("profile"), [](const ServiceResult&) {});
        });
        run.Close();
        run.Close();
        EXPECT_FALSE(run.Update());
    }
    EXPECT_THAT(heard, ElementsAre("pause", "quit"));
    EXPECT_EQ(Files::ReadText(folder / "cloud/saves/ann.json"), "profile");
    EXPECT_THAT(Files::ReadText(folder / "data/game.log"), HasSubstr("[info] Saving.\n"));

    const Application next({.dataFolder = folder / "data"}, {.clock = clock});
    EXPECT_EQ(Prefs().GetInt("fish"), 7);
}

TEST(ApplicationTest, DataFolderThatCannotBeWrittenStopsNothing) {
    const VirtualClock clock;
    Application run({.dataFolder = "/dev/null/data"}, {.clock = clock});
    run.Start([](const GameOptions&) { Prefs().SetInt("fish", 7); });
    EXPECT_TRUE(run.Update());
    run.Close();
}

}  // namespace
}  // namespace Purrbit
