/*
 * Gathers services from containers into one engine-wide queue and later awaits their set-up in the
 * order they were queued. Two lists share the work: one remembers what was ever queued, the other
 * holds what still waits.
 */
#include "framework/client/startup/async_initializable_helper.h"

#include <algorithm>
#include <vector>

#include "platform/container/container.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/runtime/type_name.h"

namespace Quorvel::AsyncInitializableHelper {
namespace {

using Items = std::vector<Handle<IAsyncInitializable>>;

struct StartUpQueue {
    /// All that have ever been queued.
    Items known;
    Items pending;
};

}  // namespace

void QueueAsyncInitializers(Container& container) {
    auto& queue = Engine::Instance<StartUpQueue>();
    for (const Handle<IAsyncInitializable> item : container.ResolveAll<IAsyncInitializable>()) {
        // A child container resolves its ancestors' services again, so those already known are
        // skipped. Nothing leaves `known`, not even after a run.
        if (std::ranges::find(queue.known, item) != queue.known.end()) continue;
        queue.known.push_back(item);
        queue.pending.push_back(item);
    }
}

Task<> InitializeAsync(CancellationToken token) {
    // Emptied before the first await, so what is queued during the run waits for the next call.
    const Items taken = std::exchange(Engine::Instance<StartUpQueue>().pending, {});
    for (const Handle<IAsyncInitializable>& handle : taken) {
        // One may have ended with its scene while it waited.
        IAsyncInitializable* item = handle.Get();
        if (!item) continue;
        Log::Info("InitializeAsync: {}", ShortTypeName(typeid(*item)));
        co_await item->InitializeAsync(token);
    }
}

}  // namespace Quorvel::AsyncInitializableHelper
