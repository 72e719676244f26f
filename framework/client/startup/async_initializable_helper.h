// The start-up queue. Installers fill it and the first game state runs it; no service is ever taken twice.
#pragma once

#include "framework/client/startup/async_initializable.h"

namespace Platform {
class Container;
}

namespace Quorvel::AsyncInitializableHelper {

/// Queues every `IAsyncInitializable` of the container and its ancestors that has not been queued before.
void QueueAsyncInitializers(Container& container);

/// Takes the whole queue and initialises it, one after another. The first failure ends the run, and those behind it
/// are never initialised.
Task<> InitializeAsync(CancellationToken token = {});

}  // namespace Quorvel::AsyncInitializableHelper
