#include "game/services/main_thread/action_queue.h"

namespace Purrbit {

void ActionQueue::Drain() {
    // An action may end the queue's owner, so the drain holds what it works on.
    const std::shared_ptr<Shared> shared = _shared;
    const std::lock_guard lock(shared->mutex);
    while (!shared->actions.empty()) {
        const Action action = std::move(shared->actions.front());
        shared->actions.pop_front();
        action();
    }
}

void ActionQueue::Shared::Enqueue(Action action) {
    if (!action) return;
    const std::lock_guard lock(mutex);
    actions.push_back(std::move(action));
}

}  // namespace Purrbit
