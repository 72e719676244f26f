// Calling a list of handlers that return tasks, and waiting for them.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "framework/core/quorvel.h"
#include "platform/runtime/tasks.h"

namespace Quorvel {

/// Handlers in the order of their subscription.
template <class... Args>
using AsyncDelegate = std::vector<std::function<Task<>(Args...)>>;

namespace AsyncDelegateExtensions {

/// Awaits each handler before it calls the next. The first failure ends the whole.
template <class... Args>
Task<> WaitSequenceAsync(AsyncDelegate<Args...> call, std::decay_t<Args>... args) {
    for (const auto& handler : call) co_await handler(args...);
}

/// Calls every handler, then awaits them together.
template <class... Args>
Task<> WaitWhenAllAsync(AsyncDelegate<Args...> call, std::decay_t<Args>... args) {
    std::vector<Task<>> tasks;
    for (const auto& handler : call) {
        tasks.push_back(handler(args...));
        if (!tasks.back()) throw NullError("A handler returned no task.");
    }
    co_await Tasks::WhenAll(std::move(tasks));
}

}  // namespace AsyncDelegateExtensions
}  // namespace Quorvel
