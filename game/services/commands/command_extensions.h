// Hearing a command's outcome once, and awaiting it.
#pragma once

#include "game/services/commands/command.h"
#include "game/services/subscribe_once.h"
#include "platform/runtime/tasks.h"

namespace Purrbit {

struct AttemptLimits {
    int attempts = 1;
    /// In real time. An attempt that has not reported by then counts as failed; with 0 an attempt waits for its answer.
    double secondsEach = 0;
};

namespace CommandExtensions {

/// Calls `handler`, which may be empty, with the next outcome. Returns the command.
template <class T>
ICommand<T>& OnExecuted(ICommand<T>& command, std::type_identity_t<std::function<void(T)>> handler) {
    SubscribeOnce(command.Executed, std::move(handler));
    return command;
}

/// Executes the command once, and gives its result.
template <class T>
Task<T> ExecuteAsync(CommandPtr<T> command, CancellationToken token) {
    const TaskSource<T> outcome;
    OnExecuted(*command, [outcome](T result) { outcome.SetResult(std::move(result)); }).Execute();
    co_return co_await Tasks::WithCancellation(outcome.GetTask(), token);
}

/// Executes the command again and again, without a pause, until it reports success.
Task<> ExecuteAsync(CommandPtr<bool> command, CancellationToken token);

/// The same within limits. Answers whether an attempt succeeded.
Task<bool> TryExecuteAsync(CommandPtr<bool> command, AttemptLimits limits, CancellationToken token);

}  // namespace CommandExtensions
}  // namespace Purrbit
