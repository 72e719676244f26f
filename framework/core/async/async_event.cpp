#include "framework/core/async/async_event.h"

#include "platform/runtime/tasks.h"

namespace Quorvel {

void AsyncEvent::Reset() {
    // Replaced first, since a cancelled waiter resumes at once and may wait again.
    std::exchange(_completion, {}).Cancel();
}

Task<> AsyncEvent::WaitAsync(const CancellationToken& token) const {
    return token.CanBeCancelled() ? Tasks::WithCancellation(_completion.GetTask(), token) : _completion.GetTask();
}

}  // namespace Quorvel
