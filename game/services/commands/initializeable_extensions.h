// Ways to initialise a service: with a handler, as a command, or as a step of start-up.
#pragma once

#include <string>

#include "game/services/commands/command.h"
#include "game/services/commands/initializeable.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Purrbit::InitializeableExtensions {

/// It initialises the target at each execution, even one that is initialised already.
CommandPtr<bool> ToCommand(IInitializeable& target);

/// Calls `handler`, which may be empty, with the next outcome. Returns the target.
IInitializeable& OnInitialized(IInitializeable& target, std::function<void(bool)> handler);

/// A target that is initialised already is left alone, and the handler hears true at once.
void Initialize(IInitializeable& target, std::function<void(bool)> handler);

/// A service's step of start-up: logs its name, and gives it three attempts of five real seconds each. After those it
/// logs a warning and answers false, and the game goes on without; the service may still come up later by itself.
Task<bool> StartServiceAsync(IInitializeable& service, std::string name, CancellationToken token);

}  // namespace Purrbit::InitializeableExtensions
