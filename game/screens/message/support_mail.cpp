/*
 * Builds the support mail from device data and the player's id, and tries to hand it to a mail
 * client. `ClientInfo` gives text for a body, `Compose` wraps a body into a message, and `Send`
 * passes that message on.
 */
#include "game/screens/message/support_mail.h"

#include "framework/ui/screens/i_screen_manager.h"
#include "game/screens/message/common_window_screen.h"
#include "game/services/backend/authentificator.h"
#include "platform/device/device.h"

namespace Purrbit::SupportMail {

std::string ClientInfo(const IAuthentificator& authentificator) {
    return fmt::format("Version: {}\nPlatform: {}\n{}", Device::Version(), Device::PlatformName(),
                       authentificator.UserId().value_or(""));
}

MailMessage Compose(std::string recipient, std::string body) {
    return {.recipient = std::move(recipient), .subject = Device::ProductName(), .body = std::move(body)};
}

void Send(const MailMessage& message, IScreenManager& screens) {
    // A false result is the sign that no client took the mail, and it leads on to the message
    // window.
    if (Apps().ComposeMail(message)) return;
    screens.ShowAsync<CommonWindowScreen>({NoMailTextTerms, NoMailButtonTerms}).Forget();
}

}  // namespace Purrbit::SupportMail
