// A one-shot signal that any number of tasks can wait for, and that can be armed again.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Quorvel {

class AsyncEvent {
public:
    /// The waiters resume before this returns, and may reset or destroy the event. Firing again does nothing.
    void FireEvent() { _completion.SetResult(); }

    /// Arms the event anew, and cancels the waits that are still pending.
    void Reset();

    /// Completes at once when the event has fired. The token ends only this wait, and wins if it is already cancelled.
    Task<> WaitAsync(const CancellationToken& token = {}) const;

private:
    TaskSource<> _completion;
};

}  // namespace Quorvel
