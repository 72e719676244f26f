// The support mail of the settings and of the rate-us window: what it tells of the game, and its sending. When no mail
// client takes it, the message window says so.
#pragma once

#include <string>

#include "game/shell/purrbit.h"
#include "platform/device/external_apps.h"

namespace Quorvel {
class IScreenManager;
}

namespace Purrbit {

class IAuthentificator;

namespace SupportMail {

inline constexpr const char* NoMailTextTerms = "Window/NoMail/Text";
inline constexpr const char* NoMailButtonTerms = "Window/NoMail/BtText";

/// "Version: 1.0.0\nPlatform: Linux\n" and the signed-in player's id, empty for nobody.
std::string ClientInfo(const IAuthentificator& authentificator);

/// To the support address, with the product's name as the subject.
MailMessage Compose(std::string recipient, std::string body);

/// Hands the message to the mail client; without one, opens the message window and does not wait for it.
void Send(const MailMessage& message, IScreenManager& screens);

}  // namespace SupportMail
}  // namespace Purrbit
