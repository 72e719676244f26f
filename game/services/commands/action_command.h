// A command that runs an action and succeeds at once.
#pragma once

#include "game/services/commands/command.h"

namespace Purrbit {

class ActionCommand final : public ICommand<bool> {
public:
    /// The action may be empty.
    explicit ActionCommand(std::function<void()> action) : _action(std::move(action)) {}

    void Execute() override {
        if (_action) _action();
        Executed.Raise(true);
    }

private:
    std::function<void()> _action;
};

}  // namespace Purrbit
