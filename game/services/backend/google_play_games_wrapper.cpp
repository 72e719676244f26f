/*
 * Asks the platform's sign-in service for the player's account and turns its answer into a success
 * or a failure event. The answer passes through `_answers`, which the step registered in the
 * constructor drains in the frame's update, so both events are raised there and not in the
 * service's callback.
 */
#include "game/services/backend/google_play_games_wrapper.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/services/sign_in_service.h"

namespace Purrbit {

GooglePlayGamesWrapper& GooglePlayGamesWrapper::Instance() {
    return Engine::Instance<GooglePlayGamesWrapper>();
}

GooglePlayGamesWrapper::GooglePlayGamesWrapper() {
    // A plain object has no update of its own, so the answers are run by a step of the frame.
    Own(Engine::Current().On(FramePhase::Update, [this] { _answers.Drain(); }));
}

std::optional<std::string> GooglePlayGamesWrapper::UserId() const {
    std::string user = SignIn().UserId();
    return user.empty() ? std::nullopt : std::optional(std::move(user));
}

void GooglePlayGamesWrapper::Authenticate() {
    // Initialisation comes first and asks for the identity token, which `AuthCode` reads
    // afterwards.
    SignIn().Initialize({.requestIdToken = true});
    SignIn().Authenticate(_answers.OnMainThread([this](const ServiceResult& result) {
        if (!result.IsOk()) {
            Log::Info("GooglePlayGamesWrapper.Authenticate: {0} {1}", ToString(result.status), result.message);
            OnAuthError.Raise(AuthErrorType::NoAccount);
            return;
        }
        // Set before the event, so a listener that asks `IsAuthenticated` already hears true. A
        // later failure does not clear it.
        _isAuthenticated = true;
        OnAuthIn.Raise();
    }));
}

std::string GooglePlayGamesWrapper::AuthCode() const {
    return SignIn().IdToken();
}

}  // namespace Purrbit
