// Ready-made tasks: waits on the frame loop, and combinations of other tasks.
//
// The waits are tested once a frame, in its task step, from the frame after they began; that is also when they notice
// a cancelled token. A wait that nobody holds any more is dropped, so its condition never outlives its waiter.
#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Platform::Tasks {

Task<> NextFrame(CancellationToken token = {});

/// In scaled time.
Task<> Delay(float seconds, CancellationToken token = {});
Task<> DelayReal(float seconds, CancellationToken token = {});

/// These test first, and do not suspend when there is nothing to wait for.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});

Task<> Completed();

template <class T>
Task<T> FromResult(T result) {
    co_return std::move(result);
}

/// Ends as `task` does, or cancelled as soon as the token is; `task` itself goes on.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    token.ThrowIfCancelled();
    const TaskSource<> either;
    const Connection onCompleted = task.OnCompleted([either] { either.SetResult(); });
    const Connection onCancel = token.OnCancel([either] { either.Cancel(); });
    co_await either.GetTask();
    co_return task.Result();
}

/// Waits until all have ended. Then raises the first failure in input order, or else the first cancellation, or gives
/// the results in input order.
template <class T>
auto WhenAll(std::vector<Task<T>> tasks) -> Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>> {
    std::exception_ptr error;
    for (const Task<T>& task : tasks) {
        const TaskSource<> ended;
        const Connection onCompleted = task.OnCompleted([ended] { ended.SetResult(); });
        co_await ended.GetTask();
        const std::exception_ptr failure = task.Failure();
        if (!error || (IsCancellation(error) && task.Status() == TaskStatus::Failed)) error = failure;
    }
    if (error) std::rethrow_exception(error);

    if constexpr (!std::is_void_v<T>) {
        std::vector<T> results;
        results.reserve(tasks.size());
        for (const Task<T>& task : tasks) results.push_back(task.Result());
        co_return results;
    }
}

}  // namespace Platform::Tasks
