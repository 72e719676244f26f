#include "game/services/commands/command_extensions.h"

namespace Purrbit::CommandExtensions {
namespace {

/// The outcome of one execution. The handler holds the source, not the waiter, since it may hear an answer that comes
/// after the wait has been called off.
Task<bool> ExecuteOnce(ICommand<bool>& command) {
    const TaskSource<bool> outcome;
    OnExecuted(command, [outcome](bool success) { outcome.SetResult(success); }).Execute();
    return outcome.GetTask();
}

}  // namespace

Task<> ExecuteAsync(CommandPtr<bool> command, CancellationToken token) {
    while (!co_await Tasks::WithCancellation(ExecuteOnce(*command), token)) {
    }
}

Task<bool> TryExecuteAsync(CommandPtr<bool> command, AttemptLimits limits, CancellationToken token) {
    for (int attempt = 0; attempt < limits.attempts; ++attempt) {
        const Task<bool> outcome = ExecuteOnce(*command);
        if (limits.secondsEach > 0 && !outcome.IsCompleted()) {
            const TaskSource<> either;
            const Connection onOutcome = outcome.OnCompleted([either] { either.SetResult(); });
            const Task<> time = Tasks::DelayReal(static_cast<float>(limits.secondsEach), token);
            const Connection onTime = time.OnCompleted([either] { either.SetResult(); });
            co_await either.GetTask();
            token.ThrowIfCancelled();
            if (!outcome.IsCompleted()) continue;
        }
        if (co_await Tasks::WithCancellation(outcome, token)) co_return true;
    }
    co_return false;
}

}  // namespace Purrbit::CommandExtensions
