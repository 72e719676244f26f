// The first stage of signing in: the player's account on this device, which gives the token for the second.
#pragma once

#include "game/services/backend/authentificator.h"
#include "game/services/main_thread/action_queue.h"

namespace Purrbit {

class GooglePlayGamesWrapper final : public Tracked, public IAuthentificator {
public:
    static GooglePlayGamesWrapper& Instance();

    GooglePlayGamesWrapper();

    std::optional<std::string> UserId() const override;
    /// A failure of any kind is `NoAccount`.
    void Authenticate() override;

    bool IsAuthenticated() const { return _isAuthenticated; }
    /// The identity token. It is a secret: never log it.
    std::string AuthCode() const;

private:
    ActionQueue _answers;
    bool _isAuthenticated = false;
};

}  // namespace Purrbit
