// A command that runs others one after another, and stops at the first failure. What has not run stays queued.
#pragma once

#include <deque>

#include "game/services/commands/command.h"

namespace Purrbit {

class CommandChain final : public ICommand<bool>, public std::enable_shared_from_this<CommandChain> {
public:
    using Queue = std::deque<CommandPtr<bool>>;

    /// How many commands were queued at the start, and how many have succeeded.
    Event<int, int> ProgressChanged;

    explicit CommandChain(Queue commands = {}) : _commands(std::move(commands)) {}

    void Add(CommandPtr<bool> command) { _commands.push_back(std::move(command)); }
    void Execute() override { RunNext(static_cast<int>(_commands.size()), 0); }
    /// Also releases and drops the queued commands.
    void Release() override;

    Queue::const_iterator begin() const { return _commands.begin(); }
    Queue::const_iterator end() const { return _commands.end(); }

private:
    void RunNext(int total, int complete);

    Queue _commands;
};

}  // namespace Purrbit
