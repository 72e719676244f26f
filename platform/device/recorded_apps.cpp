/*
 * Each call first stores what it was handed in the list of its kind and then raises `Recorded`, so
 * a subscriber already finds the entry there.
 */
#include "platform/device/recorded_apps.h"

namespace Platform {

void RecordedApps::OpenUrl(const std::string& url) {
    Recorded.Raise("link", links.emplace_back(url));
}

bool RecordedApps::ComposeMail(const MailMessage& message) {
    // Without a mail client nothing is stored or raised.
    if (!hasMailClient) return false;
    mails.push_back(message);
    // Recipient and subject share the first line, the body follows, and each attachment adds a
    // line with its file name.
    std::string summary = message.recipient + ": " + message.subject + "\n" + message.body;
    for (const MailAttachment& attachment : message.attachments) summary += "\nAttached: " + attachment.fileName;
    Recorded.Raise("mail", summary);
    return true;
}

void RecordedApps::ShareText(const std::string& text) {
    Recorded.Raise("share", sharedTexts.emplace_back(text));
}

void RecordedApps::ShowNotification(const std::string& title, const std::string& text) {
    Recorded.Raise("notification", notifications.emplace_back(title + ": " + text));
}

}  // namespace Platform
