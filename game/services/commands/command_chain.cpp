#include "game/services/commands/command_chain.h"

#include "game/services/commands/command_extensions.h"

namespace Purrbit {

void CommandChain::Release() {
    Executed.Clear();
    for (const CommandPtr<bool>& command : std::exchange(_commands, {})) command->Release();
}

void CommandChain::RunNext(int total, int complete) {
    ProgressChanged.Raise(total, complete);
    if (_commands.empty()) return Executed.Raise(true);

    const CommandPtr<bool> command = std::move(_commands.front());
    _commands.pop_front();
    // A chain that is under way lives as long as the command that it waits for.
    CommandExtensions::OnExecuted(*command, [self = shared_from_this(), total, complete](bool success) {
        success ? self->RunNext(total, complete + 1) : self->Executed.Raise(false);
    }).Execute();
}

}  // namespace Purrbit
