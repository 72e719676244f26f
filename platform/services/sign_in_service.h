// The first stage of signing in: the player's account on this device. Reach it with `SignIn()`.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/reply_script.h"

namespace Platform {

struct SignInSettings {
    bool requestIdToken = false;
};

class SignInService {
public:
    /// The longest user id: the cloud copy is the file "ID.json", whose name must fit the 255 bytes that a file system
    /// allows, with room to spare.
    static constexpr size_t LongestUserId = 128;

    ReplyScript Attempts;

    /// A plain name (`CloudStorage::IsPlainName`) of at most `LongestUserId` characters.
    static bool IsUserId(std::string_view id);
    /// What `IsUserId` asks, for the player.
    static std::string UserIdRule();

    /// At first the device has no account.
    void SetAccount(std::optional<std::string> userId);

    void Initialize(SignInSettings settings) { _settings = settings; }
    /// Fails with `NotFound` when there is no account, and with `Refused` when its id breaks the rule.
    void Authenticate(ServiceCallback onDone);

    /// Empty until a sign-in has succeeded.
    std::string UserId() const;
    /// The proof of that sign-in, for `AuthenticationService`. Empty unless the settings ask for it.
    std::string IdToken() const;
    /// The user for whom that token was issued.
    std::optional<std::string> OwnerOf(const std::string& idToken) const;

private:
    SignInSettings _settings;
    std::optional<std::string> _account;
    std::atomic<bool> _signedIn = false;
};

SignInService& SignIn();

}  // namespace Platform
