/*
 * Starts the game with the address of a small local HTTP server and checks that the game's clock
 * follows that server. The server answers from a thread of its own with one fixed time, and once
 * the run is reached the game may be up to 30 seconds past it.
 */
#include <atomic>
#include <thread>

#include <httplib.h>

#include "framework/client/core/time_cheat_prevention.h"
#include "platform/scene/scope.h"
#include "tests/game/shell/startup_test.h"

namespace Purrbit::Testing {
namespace {

/// 2033-05-18T03:33:20
const DateTime ServerTime = *DateTime::FromUnixSeconds(2'000'000'000);

/// Answers every GET with the Unix time of `ServerTime`, as servers do, with a line break.
class TimeServer {
public:
    TimeServer() {
        _server.Get("/time", [this](const httplib::Request&, httplib::Response& response) {
            ++_requests;
            response.set_content("2000000000\n", "text/plain");
        });
        // Binding before the thread starts means that Url() has its port as soon as the
        // constructor ends.
        _port = _server.bind_to_any_port("127.0.0.1");
        _listener = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    // Ends the listening loop; otherwise the join in the destructor of _listener would wait
    // forever.
    ~TimeServer() { _server.stop(); }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/time", _port); }
    int Requests() const { return _requests; }

private:
    std::atomic<int> _requests = 0;
    httplib::Server _server;
    int _port = 0;
    std::jthread _listener;
};

TEST_F(StartupTest, StartUpWaitsForTheTimeServerAndTheGameKeepsItsTime) {
    const TimeServer server;
    Launch({.game = {.timeUrl = server.Url()}});
    Accept();
    RunUntilTheRun();
    EXPECT_GE(server.Requests(), 1);

    const auto& clock = Scope::Project().Resolve<ITimeCheatPrevention>();
    const TimeSpan off = clock.GetDateTimeUTC() - ServerTime;
    EXPECT_GE(off, TimeSpan::zero());
    EXPECT_LT(off, std::chrono::seconds(30)) << "the device's own clock says " << Clock().UtcNow().ToString();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Purrbit::Testing
