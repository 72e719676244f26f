// A command that initialises a service and reports its outcome.
#pragma once

#include "game/services/commands/command.h"
#include "game/services/commands/initializeable.h"

namespace Purrbit {

class InitializeCommand final : public ICommand<bool>, public std::enable_shared_from_this<InitializeCommand> {
public:
    explicit InitializeCommand(IInitializeable& target) : _target(target) {}

    void Execute() override;

private:
    IInitializeable& _target;
    /// Executions that overlap share one handler, so that a late answer is reported once.
    bool _isListening = false;
};

}  // namespace Purrbit
