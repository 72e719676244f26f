// The base of a service on a scene object whose answers come from other threads: it runs them in its update.
#pragma once

#include "game/services/main_thread/action_queue.h"
#include "platform/scene/component.h"

namespace Purrbit {

class BehaviourInstance : public Component {
public:
    /// From any thread that knows the object to be alive. A callback that may come later uses `OnMainThread`.
    void Enqueue(ActionQueue::Action action) { _delayedActions.Enqueue(std::move(action)); }

protected:
    BehaviourInstance() = default;

    template <class Handler>
    auto OnMainThread(Handler handler) const {
        return _delayedActions.OnMainThread(std::move(handler));
    }

    void Update() override { _delayedActions.Drain(); }

private:
    ActionQueue _delayedActions;
};

}  // namespace Purrbit
