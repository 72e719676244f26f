// What the programs write to standard error.
#pragma once

#include <functional>

#include "game/shell/purrbit.h"
#include "platform/runtime/connection.h"

namespace Purrbit {

/// Echoes the current engine's warnings and errors, but for the sign-in of a device without an account, which
/// `game.log` keeps.
Connection EchoProblems();

/// The body of a `main`: an exception becomes one line and the exit status 1.
int RunProgram(const char* name, const std::function<int()>& body);

}  // namespace Purrbit
