/*
 * Plays the sign-in of a single device account. `Authenticate` takes the scripted reply, turns a
 * success into a failure when the account is absent or its id breaks the rule, and lets the worker
 * deliver it. A success sets the flag without which `UserId` and `IdToken` stay empty.
 */
#include "platform/services/sign_in_service.h"

#include <fmt/format.h>

#include "platform/runtime/engine.h"
#include "platform/services/cloud_storage.h"
#include "platform/services/service_worker.h"

namespace Platform {

bool SignInService::IsUserId(std::string_view id) {
    return CloudStorage::IsPlainName(id) && id.size() <= LongestUserId;
}

std::string SignInService::UserIdRule() {
    return fmt::format("an id is 1 to {} letters, digits and -_.@+, with no dot in front", LongestUserId);
}

void SignInService::SetAccount(std::optional<std::string> userId) {
    _account = std::move(userId);
    _signedIn = false;
}

void SignInService::Authenticate(ServiceCallback onDone) {
    Reply reply = Attempts.Next();
    // The arguments of both calls are evaluated either way, so the second tests for an account
    // itself before it reads the id.
    reply.FailIf(!_account, {ServiceStatus::NotFound, "The device has no account."})
        .FailIf(_account && !IsUserId(*_account), {ServiceStatus::Refused, "The user id is refused: " + UserIdRule()});
    Worker().Answer(reply, [this, onDone = std::move(onDone)](const ServiceResult& result) {
        if (result.IsOk()) _signedIn = true;
        onDone(result);
    });
}

std::string SignInService::UserId() const {
    return _signedIn ? _account.value_or("") : "";
}

std::string SignInService::IdToken() const {
    return _signedIn && _settings.requestIdToken ? "local:" + UserId() : "";
}

std::optional<std::string> SignInService::OwnerOf(const std::string& idToken) const {
    // An empty token is turned down first, because it would equal the empty `IdToken` of a player
    // who is not signed in.
    return !idToken.empty() && idToken == IdToken() ? _account : std::nullopt;
}

SignInService& SignIn() {
    return Engine::Instance<SignInService>();
}

}  // namespace Platform
