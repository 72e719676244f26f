// Playtest's language: one command a line, its words parted by blanks or put in double quotes. "#" starts a comment.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/playtest/playtest.h"

namespace Purrbit {

/// The words after a command's name.
struct Arguments {
    std::vector<std::string> words;

    /// Fails unless the word is a number from 0 to `most`.
    double Number(size_t index, double most = 1e9) const;
};

struct Command {
    /// The name and the arguments, of which those in brackets may be left out: "until KEY VALUE [SECONDS]".
    std::string usage;
    std::string meaning;
    std::function<void(Playtest&, const Arguments&)> run;
};

using Commands = std::vector<Command>;

/// Runs each line as soon as it has been read. Raises `PlaytestFailure` with the line that failed, and why.
void RunScript(std::istream& script, const Commands& commands, Playtest& playtest);

}  // namespace Purrbit
