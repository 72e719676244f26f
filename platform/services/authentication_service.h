// The second stage of signing in: the backend takes the account's identity token and knows its user from then on.
// Reach it with `Authentication()`.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/reply_script.h"

namespace Platform {

class AuthenticationService {
public:
    ReplyScript DependencyChecks;
    ReplyScript Attempts;

    /// Whether the backend can work on this device. `Unavailable` is a check that says no; any other failure is a check
    /// that was not completed.
    void CheckDependencies(ServiceCallback onDone);

    /// Fails offline, and with `Refused` for a token that `SignInService` has not issued.
    void SignInWithToken(const std::string& idToken, ServiceCallback onDone);
    void SignOut();

    /// May be read on any thread.
    std::optional<std::string> CurrentUser() const;

    /// The listener is called on the worker thread whenever the current user has changed, ahead of the answer to the
    /// sign-in. It stays for good.
    void AddStateListener(std::function<void()> listener);

private:
    void SetUser(const std::optional<std::string>& user);

    mutable std::mutex _mutex;
    std::optional<std::string> _user;
    std::vector<std::function<void()>> _listeners;
};

AuthenticationService& Authentication();

}  // namespace Platform
