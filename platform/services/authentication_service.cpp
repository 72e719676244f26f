/*
 * Keeps the current user and tells listeners when it changes. Sign-in and sign-out both change it
 * on the worker thread through SetUser, while a mutex lets other threads read it.
 */
#include "platform/services/authentication_service.h"

#include "platform/device/device.h"
#include "platform/runtime/engine.h"
#include "platform/services/service_worker.h"
#include "platform/services/sign_in_service.h"

namespace Platform {

void AuthenticationService::CheckDependencies(ServiceCallback onDone) {
    Worker().Answer(DependencyChecks.Next(), std::move(onDone));
}

void AuthenticationService::SignInWithToken(const std::string& idToken, ServiceCallback onDone) {
    // The token is looked up at the time of the call, not when the delayed answer comes.
    const std::optional<std::string> user = SignIn().OwnerOf(idToken);
    Reply reply = Attempts.Next();
    reply.FailIf(!Device::IsOnline(), ServiceResult::Offline());
    reply.FailIf(!user, {ServiceStatus::Refused, "The identity token is not valid."});
    Worker().Answer(reply, [this, user, onDone = std::move(onDone)](const ServiceResult& result) {
        // The user is set before the callback runs, so the callback already sees it in
        // CurrentUser.
        if (result.IsOk()) SetUser(user);
        onDone(result);
    });
}

void AuthenticationService::SignOut() {
    Worker().Post([this] { SetUser(std::nullopt); });
}

std::optional<std::string> AuthenticationService::CurrentUser() const {
    const std::lock_guard lock(_mutex);
    return _user;
}

void AuthenticationService::AddStateListener(std::function<void()> listener) {
    const std::lock_guard lock(_mutex);
    _listeners.push_back(std::move(listener));
}

void AuthenticationService::SetUser(const std::optional<std::string>& user) {
    std::unique_lock lock(_mutex);
    // The exchange returns the former user; if it equals the new one, nobody is told.
    if (std::exchange(_user, user) == user) return;
    // Listeners run from a copy, with the lock released, so they may call CurrentUser or
    // AddStateListener without a deadlock. One added during the round first hears of the next
    // change.
    const auto listeners = _listeners;
    lock.unlock();
    for (const auto& listener : listeners) listener();
}

AuthenticationService& Authentication() {
    return Engine::Instance<AuthenticationService>();
}

}  // namespace Platform
