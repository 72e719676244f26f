/*
 * Swaps the buffer of std::cerr for one in memory and logs four messages, to compare what the
 * terminal shows with what the log file keeps.
 */
#include "app/console.h"

#include <iostream>
#include <sstream>

#include <gmock/gmock.h>

#include "app/application.h"
#include "platform/runtime/files.h"
#include "tests/support/temp_folder.h"

namespace Purrbit {
namespace {

/// What is written to standard error while it lives.
class CapturedErrors {
public:
    // The text stream is declared before the old buffer, so it exists when its buffer is handed
    // over.
    CapturedErrors() : _old(std::cerr.rdbuf(_text.rdbuf())) {}
    // Runs before the members are destroyed, so std::cerr never points at a dead buffer.
    ~CapturedErrors() { std::cerr.rdbuf(_old); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    std::string Text() const { return _text.str(); }

private:
    std::ostringstream _text;
    std::streambuf* _old;
};

TEST(ConsoleTest, TheTerminalHearsOfProblemsButNotOfTheSignInOfADeviceWithoutAccount) {
    const TempFolder folder;
    const VirtualClock clock;
    const Application run({.dataFolder = folder / "data"}, {.clock = clock});
    const CapturedErrors errors;
    // Declared after the capture, so the echo is disconnected before std::cerr gets its old buffer
    // back.
    const Connection echo = EchoProblems();

    Log::Info("Loading.");
    Log::Warning("There is no sound device: the game will be silent.");
    Log::Error("OnAuthentificationFailed(NoAccount)");
    Log::Error("OnAuthentificationFailed(NoInternetConnection)");

    EXPECT_EQ(errors.Text(),
              "[warning] There is no sound device: the game will be silent.\n"
              "[error] OnAuthentificationFailed(NoInternetConnection)\n");
    // The message kept from the terminal must still reach the log.
    EXPECT_THAT(Files::ReadText(folder / "data/game.log"), ::testing::HasSubstr("OnAuthentificationFailed(NoAccount)"));
}

}  // namespace
}  // namespace Purrbit
