// Asynchronous work on the main thread. A coroutine that returns a `Task` starts at once and runs until it first waits;
// any number of others may await it. One that nobody awaits goes on, and logs its failure.
//
// A member coroutine of a `Tracked` object ends with that object, as does a free one whose first parameter is a
// reference to it: the coroutine is destroyed where it waits, and the task is cancelled. Other parameters are taken by
// value, and a coroutine lambda never captures, since both would dangle after the first wait.
#pragma once

#include <coroutine>
#include <type_traits>

#include "platform/runtime/errors.h"
#include "platform/runtime/task_state.h"

namespace Platform {

namespace Detail {
template <class T>
struct TaskPromise;
}

template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    /// No task at all: it tests false, and using it is an error.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskStateOf<T>> state) : _state(std::move(state)) {}

    explicit operator bool() const { return _state != nullptr; }

    TaskStatus Status() const { return State().Status(); }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }

    /// What a failed or cancelled task ended with, else null. Once asked for, a failure is no longer logged.
    std::exception_ptr Failure() const { return State().TakeError(); }

    /// The outcome of a completed task: returns its result or raises its error.
    T Result() const {
        if (!IsCompleted()) throw StateError("The task has not completed.");
        if (const auto error = Failure()) std::rethrow_exception(error);
        if constexpr (std::is_copy_constructible_v<T>) {
            return *_state->result;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*_state->result);
        }
    }

    /// Calls `callback` when the task completes, or at once if it has.
    Connection OnCompleted(std::function<void()> callback) const {
        if (!IsCompleted()) return _state->OnFinished(std::move(callback));
        callback();
        return {};
    }

    /// Says that nobody will await this task.
    void Forget() const {}

    auto operator co_await() const { return Awaiter{*this}; }

private:
    struct Awaiter {
        Task task;

        bool await_ready() const noexcept { return false; }

        template <class U>
        bool await_suspend(std::coroutine_handle<Detail::TaskPromise<U>> waiter) const {
            return waiter.promise().state->Suspend(task.State());
        }

        T await_resume() const { return task.Result(); }
    };

    Detail::TaskState& State() const {
        if (!_state) throw NullError("There is no task.");
        return *_state;
    }

    std::shared_ptr<Detail::TaskStateOf<T>> _state;
};

/// A task that is completed by hand; copies complete the same task. The first outcome counts and later ones answer
/// false. Waiters resume before the call returns, first come first served, and may destroy the source.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsCompleted() const { return _state->Status() != TaskStatus::Pending; }

    bool SetResult() const
        requires std::is_void_v<T>
    {
        return Finish(nullptr);
    }

    template <class U = T>
    bool SetResult(U&& result) const {
        if (!IsCompleted()) _state->result.emplace(std::forward<U>(result));
        return Finish(nullptr);
    }

    bool SetError(std::exception_ptr error) const { return Finish(std::move(error)); }
    bool Cancel() const { return Finish(std::make_exception_ptr(CancelledError())); }

private:
    bool Finish(std::exception_ptr error) const {
        if (IsCompleted()) return false;
        _state->Finish(std::move(error));
        return true;
    }

    std::shared_ptr<Detail::TaskStateOf<T>> _state = std::make_shared<Detail::TaskStateOf<T>>();
};

namespace Detail {

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskStateOf<T>> state = std::make_shared<TaskStateOf<T>>();
    const Tracked* owner = nullptr;
    std::exception_ptr error;

    TaskPromiseBase() = default;

    template <class First, class... Rest>
    explicit TaskPromiseBase(const First& first, const Rest&...) : owner(AsTracked(std::addressof(first))) {}

    Task<T> get_return_object() {
        state->Attach(std::coroutine_handle<TaskPromise<T>>::from_promise(static_cast<TaskPromise<T>&>(*this)), owner);
        return Task<T>(state);
    }

    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    auto final_suspend() noexcept {
        struct Finisher : std::suspend_always {
            TaskPromiseBase& promise;

            void await_suspend(std::coroutine_handle<>) const noexcept { promise.state->Return(promise.error); }
        };
        return Finisher{{}, *this};
    }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    using TaskPromiseBase<T>::TaskPromiseBase;

    void return_value(T result) { this->state->result.emplace(std::move(result)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    using TaskPromiseBase::TaskPromiseBase;

    void return_void() const {}
};

}  // namespace Detail
}  // namespace Platform
