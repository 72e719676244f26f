// What the game hands to other programs: links, mail, text to share and notifications. Reach it with `Apps()`.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/files.h"

namespace Platform {

struct MailAttachment {
    std::string fileName;
    Bytes bytes;
};

struct MailMessage {
    std::string recipient;
    std::string subject;
    std::string body;
    std::vector<MailAttachment> attachments;
};

class IExternalApps {
public:
    virtual ~IExternalApps() = default;

    virtual void OpenUrl(const std::string& url) = 0;
    /// False when no mail client took the message.
    virtual bool ComposeMail(const MailMessage& message) = 0;
    virtual void ShareText(const std::string& text) = 0;
    virtual void ShowNotification(const std::string& title, const std::string& text) = 0;
};

/// The installed `IExternalApps`, or else the engine's `RecordedApps`.
IExternalApps& Apps();

}  // namespace Platform
