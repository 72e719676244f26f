/*
 * Runs one sign-in attempt by listening to an authentificator's events, and turns whichever
 * outcome comes first into a single callback. The command wraps the same function and raises the
 * outcome as its own event.
 */
#include "game/services/backend/authenticate_command.h"

#include <boost/describe/enum_to_string.hpp>

#include "platform/runtime/log.h"

namespace Purrbit {
namespace {

// `NoAccount` gives "OnAuthentificationFailed(NoAccount)". `IsFailureWithoutAccount` compares with
// this same text, so the logged line must carry nothing more.
std::string FailureLine(AuthErrorType error) {
    return fmt::format("{0}({1})", "OnAuthentificationFailed", boost::describe::enum_to_string(error, "?"));
}

}  // namespace

namespace AuthentificatorExtensions {

void Authenticate(IAuthentificator& authentificator, std::function<void(AuthResult)> handler) {
    // Shared by both handlers, which the events own: whichever comes first cuts both.
    struct Attempt {
        Connection onError;
        Connection onIn;
        std::function<void(AuthResult)> handler;
    };
    const auto attempt = std::make_shared<Attempt>();
    attempt->handler = std::move(handler);
    // Disconnects before calling, and empties the handler first, so a call that sets off another
    // event cannot run it twice.
    const auto finish = [attempt](AuthResult result) {
        attempt->onError.Disconnect();
        attempt->onIn.Disconnect();
        if (result) Log::Error("{}", FailureLine(*result));
        if (auto call = std::exchange(attempt->handler, nullptr)) call(result);
    };
    attempt->onError = authentificator.OnAuthError.Subscribe([finish](AuthErrorType error) { finish(error); });
    attempt->onIn = authentificator.OnAuthIn.Subscribe([finish] { finish(std::nullopt); });
    // Comes after both subscriptions, since an authentificator may raise its event inside this
    // very call, as `FakeBackend` does.
    authentificator.Authenticate();
}

bool IsFailureWithoutAccount(std::string_view message) {
    return message == FailureLine(AuthErrorType::NoAccount);
}

}  // namespace AuthentificatorExtensions

// The handler holds the command alive until the outcome arrives, so the command must be owned by a
// `shared_ptr`.
void AuthenticateCommand::Execute() {
    AuthentificatorExtensions::Authenticate(
        _authentificator, [self = shared_from_this()](AuthResult result) { self->Executed.Raise(result); });
}

}  // namespace Purrbit
