// An HTTP GET that is polled once a frame. Destroying it calls it off.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/date_time.h"

namespace Platform {

class HttpRequest {
public:
    /// A longer answer is an error.
    static constexpr size_t MostBodyBytes = 1 << 20;

    /// Sends the request. Nothing is raised: being offline, or a bad address, shows as its error.
    HttpRequest(const std::string& url, TimeSpan timeout);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    /// Moves the transfer on without waiting; in lockstep (see device.h) it waits for the end instead.
    bool IsDone();

    /// A network error, a time-out, or a status from 400 up.
    bool HasFailed() const { return !_error.empty(); }
    const std::string& ErrorText() const { return _error; }
    const std::string& Body() const { return _body; }

private:
    struct Transfer;

    void Advance();

    std::string _body;
    std::string _error;
    /// Null once the request is done.
    std::unique_ptr<Transfer> _transfer;
};

}  // namespace Platform
