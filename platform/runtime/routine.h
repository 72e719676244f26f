// Frame-stepped routines: coroutines that `co_yield` what they wait for. A component runs them (`StartRoutine`).
//
//     Routine Lamp::Blink(float seconds) {
//         co_yield Wait::Seconds(seconds);
//         co_yield Fade();  // another routine
//     }
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Platform {

class Routine;

/// What a routine waits for: a condition, or the end of a nested routine.
class Wait {
public:
    static Wait Frame();
    /// In scaled time. Like `RealSeconds`, it takes at least one frame.
    static Wait Seconds(float seconds);
    static Wait RealSeconds(float seconds);

    /// These test first, and take no frame when there is nothing to wait for.
    static Wait Until(std::function<bool()> condition);
    static Wait While(std::function<bool()> condition);

    /// Runs `nested` at once, and goes on in the step in which it ends.
    Wait(Routine nested);

    Routine* Nested() const { return _nested.get(); }
    bool IsOver() const { return _isOver(); }

private:
    explicit Wait(std::function<bool()> isOver) : _isOver(std::move(isOver)) {}

    std::function<bool()> _isOver;
    std::shared_ptr<Routine> _nested;
};

/// Does nothing until it is started or stepped.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait current = Wait::Until([] { return true; });
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(Wait wait) {
            current = std::move(wait);
            return {};
        }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs to the next `co_yield` and answers true, or to the end and answers false. Raises the routine's error.
    bool Step();

    /// What the last step yielded.
    const Wait& Current() const { return _coroutine.promise().current; }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

}  // namespace Platform
