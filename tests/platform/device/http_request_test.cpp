/*
 * Sends requests to a small HTTP server that runs on its own thread and a free local port, and
 * checks the body, the failures and that a slow answer does not block. The fixture returns only
 * once the server is running.
 */
#include "platform/device/http_request.h"

#include <future>
#include <thread>

#include <httplib.h>

#include "platform/device/device.h"
#include "tests/support/engine_test.h"

namespace Platform::Testing {
namespace {

using namespace std::chrono_literals;

class HttpRequestTest : public EngineTest {
protected:
    HttpRequestTest() {
        const auto answer = [this](const char* path, std::string body) {
            _server.Get(path, [body](const auto&, auto& response) { response.set_content(body, "text/plain"); });
        };
        answer("/time", "1000\n");
        // One byte over the limit, the smallest body that must be refused.
        answer("/huge", std::string(HttpRequest::MostBodyBytes + 1, '1'));
        // Holds the answer back until the fixture ends. The future is shared because a stored
        // handler must be copyable.
        _server.Get("/silent", [ended = _end.get_future().share()](const auto&, auto&) { ended.wait(); });
        _port = _server.bind_to_any_port("127.0.0.1");
        _listener = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~HttpRequestTest() override {
        // Must come before the stop: a handler still waiting would keep the listener thread from
        // finishing, and its join would hang.
        _end.set_value();
        _server.stop();
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }

private:
    std::promise<void> _end;
    httplib::Server _server;
    int _port = 0;
    // Declared last, so it is joined before the server it runs is destroyed.
    std::jthread _listener;
};

TEST_F(HttpRequestTest, GivesTheBodyUnlessOffline) {
    HttpRequest request(Url("/time"), 30s);
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.ErrorText(), "");
    EXPECT_EQ(request.Body(), "1000\n");

    Device::SetOnline(false);
    HttpRequest offline(Url("/time"), 30s);
    EXPECT_TRUE(offline.IsDone() && offline.HasFailed());
}

TEST_F(HttpRequestTest, EveryKindOfFailureIsAnError) {
    for (const std::string& url : {Url("/missing"), Url("/huge"), std::string("file:///etc/passwd"), std::string()}) {
        HttpRequest request(url, 30s);
        EXPECT_TRUE(request.IsDone() && request.HasFailed()) << url;
    }
    // The server never answers during the test, so only the 50 ms limit can end this request.
    HttpRequest late(Url("/silent"), 50ms);
    EXPECT_TRUE(late.IsDone() && late.HasFailed());
}

TEST_F(HttpRequestTest, SilentServerDoesNotHoldUpAFrame) {
    // The other tests find a request done on the first ask; with lockstep off it has to be still
    // under way.
    Device::SetLockstep(false);
    EXPECT_FALSE(HttpRequest(Url("/silent"), 30s).IsDone());
}

}  // namespace
}  // namespace Platform::Testing
