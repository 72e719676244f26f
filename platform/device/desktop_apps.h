// The desktop's browser, mail client, clipboard and notifications. What the desktop lacks is a warning in the log.
#pragma once

#include "platform/device/child_process.h"
#include "platform/device/external_apps.h"

namespace Platform {

class DesktopApps final : public IExternalApps {
public:
    void OpenUrl(const std::string& url) override;
    /// Attachments are handed over as files in the data folder's "mail".
    bool ComposeMail(const MailMessage& message) override;
    /// Puts the text on the clipboard.
    void ShareText(const std::string& text) override;
    void ShowNotification(const std::string& title, const std::string& text) override;

private:
    /// Null when the program cannot start.
    ChildProcess* Start(std::vector<std::string> arguments);

    /// Kept until their status has been collected.
    std::vector<ChildProcess> _children;
};

}  // namespace Platform
