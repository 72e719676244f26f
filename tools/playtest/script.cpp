/*
 * Splits script lines into words, matches them to a command table and runs the handlers. A
 * command's usage text doubles as its grammar, giving both name and argument count, so rewording
 * it changes what scripts may contain.
 */
#include "tools/playtest/script.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace Purrbit {
namespace {

std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // A "#" counts only where a word begins, so a#b and "#1" in quotes stay words.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

void RunLine(const std::string& line, const Commands& commands, Playtest& playtest) {
    const std::vector<std::string> words = WordsOf(line);
    if (words.empty()) return;

    const auto command =
        std::ranges::find(commands, words.front(), [](const Command& known) { return WordsOf(known.usage).front(); });
    if (command == commands.end()) throw PlaytestFailure("There is no such command: see --help.");

    const size_t most = WordsOf(command->usage).size();
    // Each "[" makes one word optional: "until KEY VALUE [SECONDS]" takes 3 to 4 words, name
    // included.
    const size_t fewest = most - std::ranges::count(command->usage, '[');
    if (words.size() < fewest || words.size() > most) throw PlaytestFailure("Write: " + command->usage);
    command->run(playtest, {{words.begin() + 1, words.end()}});
}

}  // namespace

double Arguments::Number(size_t index, double most) const {
    const std::string& word = words.at(index);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Reaching the string's terminator proves the whole word was read, so "5s" fails; "nan" fails
    // both comparisons.
    if (error == std::errc() && *end == '\0' && number >= 0 && number <= most) return number;
    throw PlaytestFailure(fmt::format("'{}' is not a number from 0 to {}.", word, most));
}

void RunScript(std::istream& script, const Commands& commands, Playtest& playtest) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank and comment lines count too, keeping reported numbers true to the script.
        ++number;
        try {
            RunLine(line, commands, playtest);
        } catch (const std::exception& error) {
            throw PlaytestFailure(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

}  // namespace Purrbit
