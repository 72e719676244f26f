// The base of a container's service whose answers come from other threads: it runs them in its tick.
#pragma once

#include "game/services/main_thread/action_queue.h"
#include "platform/container/contracts.h"

namespace Purrbit {

class TickableInstance : public ITickable {
public:
    /// From any thread.
    void Enqueue(ActionQueue::Action action) { _delayedActions.Enqueue(std::move(action)); }

    void Tick() override { _delayedActions.Drain(); }

protected:
    TickableInstance() = default;

private:
    ActionQueue _delayedActions;
};

}  // namespace Purrbit
