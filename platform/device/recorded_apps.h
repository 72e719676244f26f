// Stands in for the other programs where there is no desktop, and keeps what it is handed. Tests and playtest read it
// through `Engine::Instance<RecordedApps>()`.
#pragma once

#include "platform/device/external_apps.h"
#include "platform/runtime/event.h"

namespace Platform {

struct RecordedApps final : IExternalApps {
    /// With the kind ("link", "mail", "share" or "notification") and what it was about.
    Event<std::string_view, std::string_view> Recorded;

    bool hasMailClient = true;
    std::vector<std::string> links;
    std::vector<MailMessage> mails;
    std::vector<std::string> sharedTexts;
    /// Each as "title: text".
    std::vector<std::string> notifications;

    void OpenUrl(const std::string& url) override;
    bool ComposeMail(const MailMessage& message) override;
    void ShareText(const std::string& text) override;
    void ShowNotification(const std::string& title, const std::string& text) override;
};

}  // namespace Platform
