// The UI framework's share of the start-up, which the game's root installer calls.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/container/container.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Quorvel::UIModuleExtensions {

/// Binds the screen manager, and returns the container.
Container& InstallUIModule(Container& container);

/// Loads `UIGlobals` through the container's `IAssetProvider`, and gives it the container's `IUISoundPlayer`.
Task<> InitializeUIAsync(Container& container, CancellationToken token = {});

}  // namespace Quorvel::UIModuleExtensions
