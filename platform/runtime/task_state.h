// What a task shares with its coroutine and its waiters. Only task.h and its helpers use it.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

#include "platform/runtime/event.h"

namespace Platform {

enum class TaskStatus { Pending, Succeeded, Failed, Cancelled };

namespace Detail {

/// As a link it stands for the coroutine: cutting it destroys the coroutine and cancels the task.
class TaskState : public Link, public std::enable_shared_from_this<TaskState> {
public:
    /// Logs a failure that nobody has looked at.
    ~TaskState() override;

    TaskStatus Status() const { return _status; }
    /// Counts as looking at the failure.
    std::exception_ptr TakeError();

    /// Ends a pending task, without an error for success, and resumes its waiters.
    void Finish(std::exception_ptr error);
    Connection OnFinished(std::function<void()> callback) { return _finished.Subscribe(std::move(callback)); }

    /// Ties this task to the coroutine that has just begun, which ends with `owner` and with the engine.
    void Attach(std::coroutine_handle<> coroutine, const Tracked* owner);
    /// Called by the coroutine to wait for `awaited`. False means that it goes on at once.
    bool Suspend(TaskState& awaited);
    /// Called by the coroutine at its end.
    void Return(std::exception_ptr error);

private:
    void OnCut() override;
    void SetOutcome(std::exception_ptr error);
    void Abandon();

    TaskStatus _status = TaskStatus::Pending;
    std::exception_ptr _error;
    bool _errorSeen = false;
    Event<> _finished;

    std::coroutine_handle<> _coroutine;
    bool _suspended = false;
    Connection _wakeUp;
};

template <class T>
struct TaskStateOf final : TaskState {
    std::optional<T> result;
};

template <>
struct TaskStateOf<void> final : TaskState {};

}  // namespace Detail
}  // namespace Platform
