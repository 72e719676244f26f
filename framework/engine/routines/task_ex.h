// A delay on the real clock, and a way to leave a task to itself.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/log.h"
#include "platform/runtime/task.h"

namespace Quorvel::TaskEx {

/// Waits the whole milliseconds of `seconds`. With none to wait it has ended already, cancelled if the token is.
Task<> DelaySec(float seconds, CancellationToken token = {});

namespace Detail {

template <class T>
Task<> LogFailure(Task<T> task) {
    try {
        co_await task;
    } catch (const CancelledError&) {  // NOLINT(bugprone-empty-catch)
        // Being called off is no failure.
    } catch (...) {
        Log::Error(MessageOf(std::current_exception()));
    }
}

}  // namespace Detail

/// Lets the task go on unawaited, and logs its failure as an error.
template <class T>
void Done(Task<T> task) {
    Detail::LogFailure(std::move(task)).Forget();
}

}  // namespace Quorvel::TaskEx
