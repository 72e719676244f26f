/*
 * Hands links and text to SDL, and mail and notifications to command-line programs that run as
 * child processes. `Start` launches these and keeps them in `_children`, where each later start
 * first clears out those that have ended.
 */
#include "platform/device/desktop_apps.h"

#include <SDL.h>

#include "platform/device/device.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/log.h"

namespace Platform {
namespace {

/// `xdg-email` fails at once when there is no client, but may run for as long as a client that it has started.
constexpr std::chrono::milliseconds MailVerdictWait{500};

}  // namespace

void DesktopApps::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

bool DesktopApps::ComposeMail(const MailMessage& message) {
    std::vector<std::string> arguments{"xdg-email", "--utf8", "--subject", message.subject, "--body", message.body};
    for (const MailAttachment& attachment : message.attachments) {
        // Only the last part of the name is used, so an attachment called "logs/a.txt" is written
        // as "mail/a.txt".
        const auto file = Device::DataFolder() / "mail" / std::filesystem::path(attachment.fileName).filename();
        Files::Write(file, attachment.bytes);
        arguments.insert(arguments.end(), {"--attach", file.string()});
    }
    arguments.push_back("mailto:" + message.recipient);

    ChildProcess* composer = Start(std::move(arguments));
    // A composer still running after the wait has no status and counts as success, hence the 0.
    // One that did not start, or that ended with another status, gives false.
    return composer && composer->Wait(MailVerdictWait).value_or(0) == 0;
}

void DesktopApps::ShareText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot use the clipboard: {}", SDL_GetError());
}

void DesktopApps::ShowNotification(const std::string& title, const std::string& text) {
    // The "--" ends the options, so a title that begins with a dash is still read as text.
    Start({"notify-send", "--app-name", Device::ProductName(), "--", title, text});
}

ChildProcess* DesktopApps::Start(std::vector<std::string> arguments) {
    // Asking for the status also lets the kernel forget an ended child. Erasing and adding both
    // move elements, so a pointer from an earlier `Start` must not be used after this.
    std::erase_if(_children, [](ChildProcess& child) { return child.Wait().has_value(); });
    try {
        return &_children.emplace_back(std::move(arguments));
    } catch (const IoError& error) {
        Log::Warning(error.what());
        return nullptr;
    }
}

}  // namespace Platform
