// One attempt to sign in, with a handler or as a command.
#pragma once

#include <string_view>

#include "game/services/backend/authentificator.h"
#include "game/services/commands/command.h"

namespace Purrbit {

/// None for success.
using AuthResult = std::optional<AuthErrorType>;

namespace AuthentificatorExtensions {

/// Calls `handler` once, for whichever of `OnAuthIn` and `OnAuthError` comes first. An error is logged.
void Authenticate(IAuthentificator& authentificator, std::function<void(AuthResult)> handler);

/// Whether a logged line is the error of a device without an account: such a device starts so every time, and plays
/// on, so the line is for the log and no news on the terminal.
bool IsFailureWithoutAccount(std::string_view message);

}  // namespace AuthentificatorExtensions

class AuthenticateCommand final : public ICommand<AuthResult>,
                                  public std::enable_shared_from_this<AuthenticateCommand> {
public:
    explicit AuthenticateCommand(IAuthentificator& authentificator) : _authentificator(authentificator) {}

    void Execute() override;

private:
    IAuthentificator& _authentificator;
};

}  // namespace Purrbit
