// Work that any thread hands to the main thread.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "game/shell/purrbit.h"

namespace Purrbit {

class ActionQueue {
public:
    using Action = std::function<void()>;

    ActionQueue() = default;
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;

    /// From any thread.
    void Enqueue(Action action) { _shared->Enqueue(std::move(action)); }

    /// Makes a callback for another thread, which enqueues `handler` with copies of its arguments. It does nothing once
    /// the queue is gone, so the handler may point to the queue's owner.
    template <class Handler>
    auto OnMainThread(Handler handler) const {
        return [weak = std::weak_ptr(_shared), handler = std::move(handler)](const auto&... arguments) {
            if (const auto shared = weak.lock()) shared->Enqueue(std::bind_front(handler, arguments...));
        };
    }

    /// Runs the actions in the order in which they came, those that they enqueue included. An exception ends the drain,
    /// and the rest stay queued.
    void Drain();

private:
    struct Shared {
        /// Held while actions run, and those may enqueue.
        std::recursive_mutex mutex;
        std::deque<Action> actions;

        void Enqueue(Action action);
    };

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

}  // namespace Purrbit
