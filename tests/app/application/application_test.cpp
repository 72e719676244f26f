/*
 * Runs whole applications on temporary folders and checks what closing, signals and unusable data
 * folders do. Callbacks record what they hear in a list, and a later Application on the same
 * folder shows what was really saved. The folder is declared before the applications, so it
 * outlives them.
 */
#include "app/application.h"

#include <csignal>
#include <map>

#include <gmock/gmock.h>

#include "platform/device/preferences.h"
#include "platform/services/cloud_storage.h"
#include "tests/support/error_message.h"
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
        // The flag is ignored, so a resume would show up as a second "pause" in the list.
        const Connection onPause = run.GetEngine().PauseChanged.Subscribe([&](bool) {
            heard.emplace_back("pause");
            Log::Info("Saving.");
            Prefs().SetInt("fish", 7);
            Cloud().Upload("/saves/ann.json", ToBytes("profile"), [](const ServiceResult&) {});
        });
        run.Close();
        // Closing twice must not be heard twice.
        run.Close();
        // The upload began while closing. The end of this block destroys the application, and only
        // then are the cloud file and the log read.
        EXPECT_FALSE(run.Update());
    }
    EXPECT_THAT(heard, ElementsAre("pause", "quit"));
    EXPECT_EQ(Files::ReadText(folder / "cloud/saves/ann.json"), "profile");
    EXPECT_THAT(Files::ReadText(folder / "data/game.log"), HasSubstr("[info] Saving.\n"));

    const Application next({.dataFolder = folder / "data"}, {.clock = clock});
    EXPECT_EQ(Prefs().GetInt("fish"), 7);
}

TEST(ApplicationTest, TerminationSignalQuitsAtTheNextFrameAndClosingThenSaves) {
    const TempFolder folder;
    const VirtualClock clock;
    // Both rounds share one data folder, and SIGINT comes last, so the value read at the end
    // proves that the second round saved over the first.
    for (const int signal : {SIGTERM, SIGINT}) {
        std::vector<std::string> heard;
        Application run({.dataFolder = folder / "data"}, {.clock = clock});
        run.Start([](const GameOptions&) {});
        const Connection onPause = run.GetEngine().PauseChanged.Subscribe([&](bool paused) {
            heard.emplace_back(paused ? "pause" : "resume");
            Prefs().SetInt("signal", signal);
        });
        // In the second round this also shows that the SIGTERM of the first is no longer pending.
        EXPECT_TRUE(run.Update());
        // The handler has run by the time raise returns, so the next check sees all that it did.
        std::raise(signal);
        EXPECT_THAT(heard, ElementsAre()) << "The handler itself must do nothing but note the signal.";
        EXPECT_FALSE(run.Update());
        EXPECT_TRUE(run.GetEngine().IsQuitRequested());
        run.Close();
        EXPECT_THAT(heard, ElementsAre("pause"));
    }
    Application next({.dataFolder = folder / "data"}, {.clock = clock});
    EXPECT_EQ(Prefs().GetInt("signal"), SIGINT);
    next.Start([](const GameOptions&) {});
    EXPECT_TRUE(next.Update()) << "A new run forgets the signal of the last.";
}

TEST(ApplicationTest, SecondGameOnTheDataFolderIsRefusedBeforeItChangesAnything) {
    const TempFolder folder;
    const SystemClock clock;
    // Maps each path to its text, and folders to "", so a file added, removed or rewritten makes
    // two snapshots differ.
    const auto contents = [&folder] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            files[entry.path().string()] = entry.is_regular_file() ? Files::ReadText(entry.path()) : "";
        }
        return files;
    };
    Application first({.dataFolder = folder / "data"}, {.clock = clock});
    first.Start([](const GameOptions&) { Prefs().SetInt("fish", 7); });
    first.GetEngine().SetPaused(true);
    // Taken after the pause, with the first game still open, so that nothing but the second can
    // account for a difference.
    const auto before = contents();

    // The constructor itself must throw, and the first game must still hold the folder at that
    // moment.
    EXPECT_THAT(Testing::MessageOfError<StateError>(
                    [&] { const Application second({.dataFolder = folder / "data"}, {.clock = clock}); }),
                HasSubstr("is in use by another"));
    EXPECT_EQ(contents(), before);
    first.Close();
}

TEST(ApplicationTest, DataFolderThatCannotBeWrittenStopsNothing) {
    const VirtualClock clock;
    // /dev/null is not a folder, so nothing can be created below it, whatever rights the test runs
    // with.
    Application run({.dataFolder = "/dev/null/data"}, {.clock = clock});
    run.Start([](const GameOptions&) { Prefs().SetInt("fish", 7); });
    EXPECT_TRUE(run.Update());
    run.Close();
}

}  // namespace
}  // namespace Purrbit
