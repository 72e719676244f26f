// Tells one operation of a service to fail, stall or answer late. Left alone, it answers promptly and truthfully.
//
//     Cloud().Downloads.Queue({Reply::Fail(), Reply::Late(5s)});
//     Social().Initializations.SetDefault(Reply::Stall());
#pragma once

#include <deque>
#include <initializer_list>

#include "platform/runtime/date_time.h"
#include "platform/services/service_result.h"

namespace Platform {

struct Reply {
    /// When it is a failure, the request is not carried out.
    ServiceResult result;
    /// In real time.
    TimeSpan delay{};
    bool stalls = false;

    static Reply Prompt() { return {}; }
    static Reply Late(TimeSpan delay) { return {.delay = delay}; }
    static Reply Stall() { return {.stalls = true}; }
    static Reply Fail(ServiceStatus status = ServiceStatus::Failed, TimeSpan delay = {}) {
        return {{status, "The service was told to fail."}, delay};
    }

    /// Turns what would have been a success into that failure.
    Reply& FailIf(bool condition, ServiceResult failure);
};

class ReplyScript {
public:
    /// For the next requests, one each.
    void Queue(std::initializer_list<Reply> replies) { _queued.insert(_queued.end(), replies); }
    /// For all requests after those.
    void SetDefault(Reply reply) { _default = std::move(reply); }

    /// How many requests there have been.
    int Count() const { return _count; }

    /// Called by the service, once for a request.
    Reply Next();

private:
    std::deque<Reply> _queued;
    Reply _default;
    int _count = 0;
};

}  // namespace Platform
