// The assets' share of the start-up, which the game's root installer calls ahead of the other modules.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/container/container.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Quorvel::AssetsModuleExtensions {

/// Binds the asset provider and the models cache, and returns the container.
Container& InstallAssetsModule(Container& container);

/// Opens the catalog and loads the atlas configuration. It cannot be cancelled.
Task<> InitializeAssetsAsync(Container& container, CancellationToken token = {});

}  // namespace Quorvel::AssetsModuleExtensions
