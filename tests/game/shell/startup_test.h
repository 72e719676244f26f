// The whole game on a virtual clock, as the program runs it, with a data folder and a cloud of its own. A test may
// start the game several times; each run ends as closing the window ends it, unless the game quits by itself.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/application.h"
#include "platform/container/container.h"
#include "tests/support/temp_folder.h"

namespace Purrbit::Testing {

using namespace ::testing;
using namespace Platform::Testing;

/// Whether the object at that path below a root object of that name, in any scene, is active.
bool IsShown(std::string_view root, std::string_view path = {});
/// The name of the current game state, or empty.
std::string GameState();
/// The run scene's container, once that scene has loaded, or null.
Container* RunScope();

class StartupTest : public ::testing::Test {
public:
    ~StartupTest() override;

protected:
    /// The data folder and the cloud are the fixture's, unless `options` names others. `script` may tell the services
    /// how to answer before the game starts. The screen is the program's default one unless `screen` gives its pixels.
    void Launch(AppOptions options = {}, const std::function<void()>& script = {},
                std::optional<Vector2Int> screen = {});
    /// As closing the window does. Nothing after a quit.
    void Close();

    Engine& GetEngine() { return _run->GetEngine(); }
    VirtualClock& Clock() { return _clock; }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Raises an error naming `what` when the condition has not come to hold within that many virtual seconds.
    void RunUntil(const std::function<bool()>& condition, std::string_view what, double limit = 30);

    /// Taps the centre of the one pressable button whose path ends with the name.
    void Click(std::string_view name);
    bool CanPress(std::string_view name) const;

    /// Runs until the consent window offers its buttons, and accepts.
    void Accept();
    void RunUntilTheRun() {
        RunUntil([] { return GameState() == "RunGameState"; }, "the run state");
    }
    /// Starts signed in as `user`, accepts and reaches the run, and gives the player `fish`. `beforePause` may change
    /// more; then the game goes to the background, which saves the local and the cloud copy.
    void PlaySignedInUntilAPause(const std::string& user, double fish, const std::function<void()>& beforePause = {});

    /// Errors and exceptions logged since the last call, without those that normal play causes.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    const std::vector<std::string>& LogLines() const { return _lines; }

    std::filesystem::path DataFolder() const { return folder / "data"; }
    std::filesystem::path CloudFolder() const { return folder / "cloud"; }
    /// The files that the profile has written to a data folder, by default the fixture's.
    std::vector<std::string> SaveFiles(std::filesystem::path dataFolder = {}) const;

    const TempFolder folder;

private:
    VirtualClock _clock;
    std::unique_ptr<Application> _run;
    std::vector<std::string> _errors;
    std::vector<std::string> _lines;
    Connection _logTap;
};

}  // namespace Purrbit::Testing
