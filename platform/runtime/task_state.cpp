#include "platform/runtime/task_state.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/task_scheduler.h"

namespace Platform::Detail {

TaskState::~TaskState() {
    if (_status == TaskStatus::Failed && !_errorSeen) Log::Exception(_error);
}

std::exception_ptr TaskState::TakeError() {
    _errorSeen = _error != nullptr;
    return _error;
}

void TaskState::Finish(std::exception_ptr error) {
    const auto keepAlive = shared_from_this();
    SetOutcome(std::move(error));
    _finished.Raise();
}

void TaskState::Attach(std::coroutine_handle<> coroutine, const Tracked* owner) {
    _coroutine = coroutine;
    if (owner) owner->Own(Connection(weak_from_this()));
    if (Engine::Exists()) Engine::Current().OwnCoroutine(Connection(weak_from_this()));
}

bool TaskState::Suspend(TaskState& awaited) {
    if (!IsActive()) {
        Abandon();
        return true;
    }
    if (awaited._status != TaskStatus::Pending) return false;

    _suspended = true;
    _wakeUp = awaited.OnFinished([this] {
        _suspended = false;
        _coroutine.resume();
    });
    return true;
}

void TaskState::Return(std::exception_ptr error) {
    const auto keepAlive = shared_from_this();
    Release();
    std::exchange(_coroutine, nullptr).destroy();
    Finish(std::move(error));
}

void TaskState::OnCut() {
    // A running coroutine cannot be destroyed; `Suspend` catches it at its next wait.
    if (_suspended) Abandon();
}

void TaskState::SetOutcome(std::exception_ptr error) {
    _error = std::move(error);
    if (!_error) {
        _status = TaskStatus::Succeeded;
    } else {
        _status = IsCancellation(_error) ? TaskStatus::Cancelled : TaskStatus::Failed;
    }
}

void TaskState::Abandon() {
    const auto self = shared_from_this();
    _wakeUp.Disconnect();
    std::exchange(_coroutine, nullptr).destroy();
    SetOutcome(std::make_exception_ptr(CancelledError("The task's owner has ended.")));

    // The owner is in the middle of its destruction, so the waiters hear of it later.
    if (_finished.HasSubscribers() && Engine::Exists()) {
        Engine::Instance<TaskScheduler>().Poll([self] {
            self->_finished.Raise();
            return true;
        });
    }
}

}  // namespace Platform::Detail
