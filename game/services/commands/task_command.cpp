/*
 * Runs the function as a detached task and reports how it ended. The coroutine's shared pointer
 * keeps the command alive until then.
 */
#include "game/services/commands/task_command.h"

#include "platform/runtime/log.h"

namespace Purrbit {

void TaskCommand::Execute() {
    RunAsync(shared_from_this()).Forget();
}

Task<> TaskCommand::RunAsync(std::shared_ptr<TaskCommand> self) {
    if (self->_cancellation.IsCancelled()) co_return;

    bool success = false;
    try {
        co_await self->_function(self->_cancellation.Token());
        success = true;
    } catch (...) {
        if (!IsCancellation(std::current_exception())) Log::Exception(std::current_exception());
    }
    // Stands outside the `try`, so a listener's error is not taken for the task's.
    self->Executed.Raise(success);
}

}  // namespace Purrbit
