// The client framework's share of the start-up, which the game's root installer calls after the assets' and the UI's.
// The game binds what the module needs of it: `CoreConfig`, `ITimeCheatPrevention` and an `IProfileInitializer`.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/container/container.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Quorvel::ClientModuleExtensions {

/// Declares the types that saves and tables name. `InstallClientModule` does so too.
void RegisterClientTypes();

/// Binds the module's services and the states marked `BindToRootInstaller`, which must have been declared by now.
/// Returns the container.
Container& InstallClientModule(Container& container);

/// Sets up the environment, and makes the container's states and profile models known. It cannot be cancelled.
Task<> InitializeClientAsync(Container& container, CancellationToken token = {});

/// Lets the game-state machine find the states that a scene's container binds.
void ResolveGameStates(Container& container);

}  // namespace Quorvel::ClientModuleExtensions
