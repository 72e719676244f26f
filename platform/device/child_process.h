// Another program, started with a list of arguments and never through a shell. It goes on when this object ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/date_time.h"

namespace Platform {

class ChildProcess {
public:
    /// The first argument is the program, which is looked for on the path. Raises `IoError` when it cannot start.
    explicit ChildProcess(std::vector<std::string> arguments);

    /// The exit status, or none when the program still runs after `limit`. Death by a signal counts as 128 and its
    /// number.
    std::optional<int> Wait(TimeSpan limit = {});

    /// Asks the program to end.
    void Terminate();

private:
    int _id = 0;
    std::optional<int> _status;
};

}  // namespace Platform
