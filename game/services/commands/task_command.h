// A command that runs a task. It fails when the task is cancelled, or ends with an error, which is logged.
#pragma once

#include "game/services/commands/command.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Purrbit {

class TaskCommand final : public ICommand<bool>, public std::enable_shared_from_this<TaskCommand> {
public:
    using Function = std::function<Task<>(CancellationToken)>;

    explicit TaskCommand(Function function) : _function(std::move(function)) {}

    /// Once the command is released, this does nothing and reports nothing.
    void Execute() override;
    /// Cancels the task's token.
    void Release() override { _cancellation.Cancel(); }

private:
    static Task<> RunAsync(std::shared_ptr<TaskCommand> self);

    Function _function;
    CancellationSource _cancellation;
};

}  // namespace Purrbit
