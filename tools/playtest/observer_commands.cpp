/*
 * Holds the commands that look at the game, and the engine's own state keys. Until and Expect
 * share AwaitValue, which has Playtest run frames until Matches accepts the key's value, and
 * otherwise fails with the value the key has then. Expect is the same wait with no time, so it
 * tests once and runs no frame. The other commands print or save what is there without asking
 * Playtest for frames.
 */
#include <nlohmann/json.hpp>

#include "platform/render/graphics.h"
#include "platform/runtime/time.h"
#include "platform/services/advert_service.h"
#include "platform/ui/input/ui_input.h"
#include "tools/playtest/commands.h"

namespace Purrbit {
namespace {

using Json = Playtest::Json;

// In seconds of the virtual clock; the help of `until` below names the same number.
constexpr double DefaultLimit = 30;

/// For a word such as ">=150": whether the value is a number that compares so.
bool Compares(const Json& value, std::string_view word) {
    const bool orEqual = word.substr(1).starts_with('=');
    const Json bound = Json::parse(word.substr(orEqual ? 2 : 1), nullptr, false);
    // Checked before the value, so a misspelt bound fails at once, even while the value is still
    // null. A value that is no number merely does not match yet, and the wait goes on.
    if (!bound.is_number()) throw PlaytestFailure(fmt::format("'{}' does not compare with a number.", word));
    if (!value.is_number()) return false;
    return (orEqual && value == bound) || (word.starts_with('<') ? value < bound : value > bound);
}

bool Matches(const Json& value, const std::string& word) {
    if (word.starts_with('<') || word.starts_with('>')) return Compares(value, word);
    // A string is compared with the bare word, so the script needs no quotes. Other values are
    // compared with the word read as JSON, so true, 3 and null work as written.
    if (value.is_string()) return value == word;
    const Json expected = Json::parse(word, nullptr, false);
    // The game computes in floats, so 0.1 must equal the float nearest to it.
    if (value.is_number_float() && expected.is_number()) return value.get<float>() == expected.get<float>();
    return value == expected;
}

void AwaitValue(Playtest& playtest, const std::string& key, const std::string& word, double limit) {
    if (playtest.RunUntil([&] { return Matches(playtest.State(key), word); }, limit)) return;
    throw PlaytestFailure(fmt::format("{} is {}.", key, playtest.State(key).dump()));
}

void Until(Playtest& playtest, const Arguments& arguments) {
    const double limit = arguments.words.size() > 2 ? arguments.Number(2) : DefaultLimit;
    AwaitValue(playtest, arguments.words[0], arguments.words[1], limit);
}

void Expect(Playtest& playtest, const Arguments& arguments) {
    AwaitValue(playtest, arguments.words[0], arguments.words[1], 0);
}

void PrintButtons(Playtest& playtest, const Arguments&) {
    Json paths = Json::array();
    for (const PressableButton& button : UiInput::PressableButtons()) paths.push_back(button.path);
    playtest.Print(paths);
}

void Shoot(Playtest&, const Arguments& arguments) {
    Graphics::Screenshot().SavePng(arguments.words[0]);
}

void PrintState(Playtest& playtest, const Arguments&) {
    playtest.Print(playtest.State());
}

void Measure(Playtest& playtest, const Arguments&) {
    // Taking the report also clears it, so the next one counts from here.
    playtest.Print(playtest.Meter().TakeReport());
}

}  // namespace

Commands ObserverCommands() {
    return {
        {"until KEY VALUE [SECONDS]",
         "Run until the state's key has that value, or one such as >=150; fail after 30 seconds", Until},
        {"expect KEY VALUE", "Fail unless it has that value now", Expect},
        {"state", "Print the state", PrintState},
        {"buttons", "Print the paths of the buttons that can be pressed", PrintButtons},
        {"shot FILE.png", "Draw the frame and save it", Shoot},
        {"measure", "Print what the frames since the last measure cost", Measure},
    };
}

void AddEngineStateKeys(Playtest& playtest) {
    playtest.AddStateKey("timeScale", Time::Scale);
    playtest.AddStateKey("advert", [] { return Adverts().Showing().has_value(); });
    // Counts only the errors that no tolerated pattern accepted.
    playtest.AddStateKey("errors", [&playtest] { return playtest.ErrorLines().size(); });
    playtest.AddStateKey("quit", [] { return Engine::Current().IsQuitRequested(); });
}

}  // namespace Purrbit
