/*
 * Reads the command line, then plays a script of commands against the game and turns the outcome
 * into an exit code. The option parsers throw CLI's own validation error, which CLI11_PARSE
 * reports before anything of the game is built. Play then owns the whole run: it builds the
 * Playtest, adds the state keys, starts the application, runs the script and closes the
 * application again. JSON goes to standard output, and the reason for a script's failure to
 * standard error.
 */
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/console.h"
#include "framework/client/storage/save_game_utils.h"
#include "platform/runtime/files.h"
#include "platform/runtime/temp_folder.h"
#include "tools/playtest/commands.h"

using namespace Purrbit;

namespace {

constexpr int LongestSide = 8192;

Vector2Int ParseSize(const std::string& text) {
    std::istringstream stream(text);
    Vector2Int size;
    char cross = 0;
    stream >> size.x >> cross >> size.y;
    // At eof the height's digits have ended the text, so 540x960px is refused. The clamp leaves a
    // size as it is only when both sides lie in 1 to 8192: 540x0 would become 540x1 and no longer
    // be equal.
    if (stream && stream.eof() && cross == 'x' && size == glm::clamp(size, 1, LongestSide)) return size;
    throw CLI::ValidationError("--size", fmt::format("write it as 540x960, with sides up to {}", LongestSide));
}

DateTime ParseUtc(const std::string& text) {
    if (const auto utc = DateTime::Parse(text)) return *utc;
    throw CLI::ValidationError("--utc", "write it as 2030-01-01T12:00:00Z");
}

void AddPlaytestOptions(CLI::App& parser, PlaytestOptions& options) {
    AddAppOptions(parser, options.app);
    const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };
    const auto setUtc = [&options](const std::string& text) { options.utc = ParseUtc(text); };
    parser.add_option("--seed", options.seed, "Seed the random numbers")->type_name("N");
    parser.add_option_function<std::string>("--size", setSize, "The screen in pixels")->type_name("WxH");
    parser.add_option_function<std::string>("--utc", setUtc, "Start the clock at this moment")->type_name("TIME");
    parser.add_flag("--render", options.render, "Draw every frame");
    parser.add_option("--profile", options.profile, "Start from this plain profile JSON")->type_name("FILE");
    parser.add_flag("--no-mail-client", options.noMailClient, "Refuse mail, as a device without a mail client");
}

std::string DescribeCommands() {
    std::string text = "Without --data-dir the run has an empty data folder of its own.\n\nCommands, one a line:\n";
    for (const Command& command : AllCommands()) text += fmt::format("  {:<28}{}\n", command.usage, command.meaning);
    return text;
}

int Play(const PlaytestOptions& options, std::istream& script) {
    Playtest playtest(options, std::cout);
    playtest.Own(EchoProblems());
    AddAllStateKeys(playtest);
    // The save is written before Start, so that the profile is in place when the game comes up.
    if (!options.profile.empty()) Quorvel::SaveGameUtils::WriteLocalSave(Files::ReadText(options.profile));
    playtest.GetApplication().Start();

    int status = EXIT_SUCCESS;
    try {
        RunScript(script, AllCommands(), playtest);
    } catch (const PlaytestFailure& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        // The state at the moment of failure is printed before Close, while the game is still
        // there to be read.
        playtest.Print(playtest.State());
        status = EXIT_FAILURE;
    }
    playtest.GetApplication().Close();
    return status;
}

}  // namespace

// Outside RunProgram, main only builds the parser of its command line, which throws on a fault of this file alone.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    PlaytestOptions options;
    std::string scriptPath;
    CLI::App parser("Plays Purrbit from a script, on a virtual clock and without a window.");
    parser.add_option("SCRIPT", scriptPath, "The script's file, or - for standard input")->required();
    AddPlaytestOptions(parser, options);
    // Passed as a function, so the list is built only when the help is asked for.
    parser.footer(DescribeCommands);
    CLI11_PARSE(parser, argc, argv);

    return RunProgram("playtest", [&] {
        // The player's own save must never meet a virtual clock by accident.
        std::optional<TempFolder> scratch;
        // The optional is declared outside the condition, so that the folder object outlives Play
        // and the application in it.
        if (options.app.dataFolder.empty()) options.app.dataFolder = scratch.emplace().Path();

        if (scriptPath == "-") return Play(options, std::cin);
        std::istringstream script(Files::ReadText(scriptPath));
        return Play(options, script);
    });
}
