// The social network's kit: it knows the links through which the game was installed and opened. Reach it with
// `Social()`. Its app events are an `AnalyticsService` like the others.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "platform/services/reply_script.h"

namespace Platform {

class SocialService {
public:
    /// Called on the main thread in a later frame. The link is empty when there is none, or when the request failed.
    using LinkCallback = std::function<void(const std::string& link)>;

    ReplyScript Initializations;
    ReplyScript LinkRequests;

    /// `onDone` is called on the worker thread, after a failure too.
    void Initialize(std::function<void()> onDone);
    bool IsInitialized() const { return _initialized; }

    /// The link through which the game was installed.
    void FetchDeferredLink(LinkCallback onDone) { AnswerLink(_deferredLink, std::move(onDone)); }
    void SetDeferredLink(std::string link) { _deferredLink = std::move(link); }

    /// The link that opened the game this time.
    void FetchAppLink(LinkCallback onDone) { AnswerLink(_appLink, std::move(onDone)); }
    void SetAppLink(std::string link) { _appLink = std::move(link); }
    void ClearAppLink() { _appLink.clear(); }

private:
    void AnswerLink(const std::string& link, LinkCallback onDone);

    std::atomic<bool> _initialized = false;
    std::string _deferredLink;
    std::string _appLink;
};

SocialService& Social();

}  // namespace Platform
