/*
 * Initialises the target at each execution and passes on its next outcome, while the waiting
 * handler keeps the command alive.
 */
#include "game/services/commands/initialize_command.h"

#include "game/services/commands/initializeable_extensions.h"

namespace Purrbit {

void InitializeCommand::Execute() {
    if (!std::exchange(_isListening, true)) {
        InitializeableExtensions::OnInitialized(_target, [self = shared_from_this()](bool success) {
            // Cleared before the event, so a listener that executes the command again gets a new
            // handler.
            self->_isListening = false;
            self->Executed.Raise(success);
        });
    }
    _target.Initialize();
}

}  // namespace Purrbit
