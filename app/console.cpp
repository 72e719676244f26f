/*
 * Links a program to standard error: `EchoProblems` listens to the log of an engine that must
 * already exist, and `RunProgram` reports what ends the body early.
 */
#include "app/console.h"

#include <cstdlib>
#include <iostream>

#include "game/services/backend/authenticate_command.h"
#include "platform/runtime/engine.h"

namespace Purrbit {

Connection EchoProblems() {
    return Engine::Current().GetLogger().Written.Subscribe([](const LogEntry& entry) {
        if (entry.level < LogLevel::Warning || AuthentificatorExtensions::IsFailureWithoutAccount(entry.message))
            return;
        std::cerr << ToString(entry) << '\n';
    });
}

// Only exceptions derived from `std::exception` are turned into a status; others pass through to
// the caller.
int RunProgram(const char* name, const std::function<int()>& body) try {
    return body();
} catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << '\n';
    return EXIT_FAILURE;
}

}  // namespace Purrbit
