/*
 * Checks a clock that asks a server for the time and otherwise goes on from a saved stamp and the
 * time since boot, or from the device's own time. TimeServer and SilentEndpoint are real loopback
 * sockets, while the frames run on a simulated clock that the tests can move at will. CreateClock
 * only builds the component; InitializeAsync sends the request, and its task completes with the
 * first trigger. Several tests span more than one run: Quit and Restart end one, and the
 * preferences carry the stamp into the next.
 */
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "game/services/clock/time_cheat_prevention.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "tests/support/data_folder_test.h"

namespace Purrbit {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Expected times are counted in whole frames, sixty to a second, which allows exact comparison.
constexpr TimeSpan Frame = VirtualClock::Frame;
constexpr const char* TimeTicksKey = "OS_UnbiasedTimeTicks";
constexpr const char* DeviceUpTimeKey = "OS_UnbiasedDeviceUpTime";
constexpr const char* Invalid = "Invalid/No data received from server";

/// 2033-05-18T03:33:20
const DateTime ServerTime = *DateTime::FromUnixSeconds(2'000'000'000);

/// A time server on the loopback device. It answers every GET with the same body, and can hold its answers back.
class TimeServer {
public:
    TimeServer() {
        _server.Get("/time", [this](const httplib::Request&, httplib::Response& response) {
            // Counted before the wait, so a request whose answer is held back already shows in
            // Requests. The counter is atomic because the test reads it without the lock.
            ++_requests;
            std::unique_lock lock(_mutex);
            // Waiting gives up the mutex, so that Hold and Answer can get in. Status and body are
            // read after waking, and a held request therefore gets the latest answer set.
            _released.wait(lock, [this] { return !_holding; });
            response.status = _status;
            response.set_content(_body, "text/plain");
        });
        // One request to a connection, so that the server's threads take turns.
        _server.set_keep_alive_max_count(1);
        // Binding comes before the listening thread starts, so the port that the system picked is
        // known by the time Url is called.
        _port = _server.bind_to_any_port("127.0.0.1");
        _listener = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~TimeServer() {
        // Held answers have to be let go first. A handler still waiting would keep its server
        // thread from finishing, and the shutdown would hang.
        Hold(false);
        _server.stop();
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/time", _port); }
    int Requests() const { return _requests; }

    void Answer(std::string body, int status = 200) {
        // Body and status change under one lock, so a handler cannot send the new body with the
        // old status.
        const std::lock_guard lock(_mutex);
        _body = std::move(body);
        _status = status;
    }

    void Hold(bool holding) {
        {
            const std::lock_guard lock(_mutex);
            _holding = holding;
        }
        // Notified after the lock is released, so that the woken handlers can take the mutex
        // straight away.
        _released.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _released;
    // The same moment as ServerTime, so a test that sets no answer can compare with that constant.
    std::string _body = "2000000000";
    int _status = 200;
    bool _holding = false;
    std::atomic<int> _requests = 0;
    httplib::Server _server;
    int _port = 0;
    // Declared last so that it is destroyed first: its destructor joins the thread while the
    // server it listens on still exists.
    std::jthread _listener;
};

/// Takes connections and never answers, like a server that has hung. The system holds the connections, so that no
/// thread of the test's own waits with them.
class SilentEndpoint {
public:
    SilentEndpoint() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        // The system completes connections up to about this number although accept is never
        // called, so a client gets through and then waits for its answer.
        constexpr int Backlog = 16;
        // Port 0 lets the system choose a free one, which getsockname reads back below. Address
        // and port are in network byte order, hence htonl here and ntohs there.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_socket, generic, length) != 0 || listen(_socket, Backlog) != 0 ||
            getsockname(_socket, generic, &length) != 0) {
            throw IoError("The silent endpoint cannot listen.");
        }
        _port = ntohs(address.sin_port);
    }

    // A copy would close the same descriptor a second time.
    SilentEndpoint(const SilentEndpoint&) = delete;
    SilentEndpoint& operator=(const SilentEndpoint&) = delete;
    ~SilentEndpoint() { close(_socket); }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/time", _port); }

private:
    int _socket;
    int _port = 0;
};

class TrustedClockTest : public Platform::Testing::DataFolderTest {
protected:
    // Stops the engine while the server member still exists, since a clock may yet have a request
    // under way.
    ~TrustedClockTest() override { StopEngine(); }

    // An empty url makes a clock without a server. Debug output is on because ClockLines reads
    // what the clock logs.
    TimeCheatPrevention& CreateClock(std::string url, float callbackTimeout = 3) {
        return SceneObject::Create("TimeCheatPrevention")
            .AddComponent<TimeCheatPrevention>(
                {.urlTimespan = std::move(url), .debugOutput = true, .callbackTimeout = callbackTimeout});
    }

    /// A first run that has its time from the server, and ends as the process would.
    TimeSpan ConfirmOnce() {
        TimeCheatPrevention& clock = CreateClock(server.Url());
        const TimeSpan answeredAt = Time::SinceBoot();
        Await(clock.InitializeAsync({}));
        EXPECT_FALSE(clock.IsUsingDeviceTime());
        RunSeconds(1);
        GetEngine().Quit();
        Restart();
        // The time since boot is stored in whole seconds, so a later estimate counts from the
        // floored value: an answer at 3600.5 s is saved as 3600.
        return std::chrono::floor<std::chrono::seconds>(answeredAt);
    }

    /// The clock's log lines since the last call, without their tag.
    std::vector<std::string> ClockLines() {
        static constexpr std::string_view Tag = "[Time Cheat Prevention] ";
        std::vector<std::string> lines;
        // The position is kept between calls. A call whose result is ignored therefore discards
        // the lines logged so far.
        for (; _linesRead < LogLines().size(); ++_linesRead) {
            const std::string& line = LogLines()[_linesRead];
            if (line.starts_with(Tag)) lines.push_back(line.substr(Tag.size()));
        }
        return lines;
    }

    /// Runs frames, giving the server's thread some real time, until the task has completed.
    void AwaitAnswer(const Task<>& task) {
        // The task completes as frames run, while the server needs real time, so both have to
        // pass. The limit of 5000 rounds, at least five seconds, turns a missing answer into a
        // failure and not an endless loop.
        for (int frames = 0; !task.IsCompleted(); ++frames) {
            ASSERT_LT(frames, 5000) << "The server did not answer.";
            std::this_thread::sleep_for(1ms);
            RunFrames();
        }
    }

    TimeServer server;

private:
    size_t _linesRead = 0;
};

TEST_F(TrustedClockTest, ServerAnswerEndsTheWaitAndTheDeviceClockIsNotFollowed) {
    Device::SetLockstep(false);
    // Held before the clock exists, so that the first request cannot be answered early. The 30 s
    // time-out then leaves the answer as what ends the wait.
    server.Hold(true);
    TimeCheatPrevention& clock = CreateClock(server.Url(), 30);
    const DateTime start = Clock().UtcNow();
    const TimeSpan bootedAt = Clock().SinceBoot();
    const Task<> firstTrigger = clock.InitializeAsync({});

    RunSeconds(1);
    Clock().SetUtc(Clock().UtcNow() + 24h);
    EXPECT_FALSE(firstTrigger.IsCompleted());
    EXPECT_TRUE(clock.IsUsingDeviceTime());
    // The device's date has just jumped by a day, but the clock adds the time since boot to its
    // starting point, so the jump does not show.
    EXPECT_EQ(clock.GetDateTimeUTC(), start + (Clock().SinceBoot() - bootedAt));

    server.Hold(false);
    AwaitAnswer(firstTrigger);
    // The answer came in the frame before the trigger.
    EXPECT_EQ(clock.GetDateTimeUTC(), ServerTime + Frame);
    EXPECT_FALSE(clock.IsUsingDeviceTime());
    EXPECT_THAT(ClockLines(), Contains("Received server time: 2033-05-18T03:33:20"));

    RunSeconds(2);
    // One frame had passed by the check above, and 2 s add 120 more.
    EXPECT_EQ(clock.GetDateTimeUTC(), ServerTime + 121 * Frame);
    // The stamp is the server's time at the moment of the answer, not the current time. An
    // estimate adds the boot time that has passed since then.
    EXPECT_EQ(Prefs().GetString(TimeTicksKey), std::to_string(ServerTime.ticks));
}

TEST_F(TrustedClockTest, OfflineTheWaitEndsInTheNextFrameOnTheDeviceTime) {
    // Two ways to have no answer: a server address on a device that is offline, and a device that
    // is online with no address.
    for (const bool hasServer : {true, false}) {
        Restart();
        Prefs().DeleteAll();
        Device::SetOnline(!hasServer);
        TimeCheatPrevention& clock = CreateClock(hasServer ? server.Url() : "");
        const DateTime start = Clock().UtcNow();
        const Task<> firstTrigger = clock.InitializeAsync({});
        EXPECT_FALSE(firstTrigger.IsCompleted());
        RunFrames();
        EXPECT_TRUE(firstTrigger.IsCompleted());

        Clock().SetUtc(Clock().UtcNow() + 24h);
        RunFrames();
        EXPECT_EQ(clock.GetDateTimeUTC(), start + 2 * Frame);
        EXPECT_TRUE(clock.IsUsingDeviceTime());
        // Only a clock that can be corrected keeps a stamp to go on from.
        EXPECT_EQ(Prefs().HasKey(TimeTicksKey), hasServer);

        // Without a server, the device's time is taken again as focus returns; offline, the estimate goes on.
        GetEngine().SetFocused(false);
        GetEngine().SetFocused(true);
        RunFrames();
        // Three frames have run by now. The offline clock is at start plus three frames, while the
        // one without a server has taken over the day that the device's date jumped.
        EXPECT_EQ(clock.GetDateTimeUTC(), hasServer ? start + 3 * Frame : Clock().UtcNow()) << hasServer;
    }
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(TrustedClockTest, OfflineEstimateGoesOnFromTheBootClockAcrossARestart) {
    const TimeSpan answeredAt = ConfirmOnce();
    Clock().Skip(24h * 6);
    // Sets the device's date far back. The estimate must not notice, as it rests on the boot clock
    // alone.
    Clock().SetUtc(Clock().UtcNow() - 24h * 300);
    Device::SetOnline(false);

    // Those who ask before the start-up waits for the clock, such as the session timer, get the estimate.
    TimeCheatPrevention& clock = CreateClock(server.Url());
    EXPECT_EQ(clock.GetDateTimeUTC(), ServerTime + (Clock().SinceBoot() - answeredAt));
    // The run with the answer began at 3,600 s, played 1 s, and six days of 518,400 s were
    // skipped: 522,001 in all. The new time is the stamp plus six days and one second.
    EXPECT_THAT(ClockLines(),
                Contains("Loading estimated offline timer. Seconds since boot: 522,001 before 3,600. Last "
                         "valid time stamp: 2033-05-18T03:33:20 making it now: 2033-05-24T03:33:21"));

    const Task<> firstTrigger = clock.InitializeAsync({});
    RunFrames();
    EXPECT_TRUE(firstTrigger.IsCompleted());
    EXPECT_FALSE(clock.IsUsingDeviceTime());

    // Six days on, each frame still counts in full.
    const DateTime before = clock.GetDateTimeUTC();
    RunFrames(60);
    EXPECT_EQ(clock.GetDateTimeUTC() - before, 60 * Frame);
    // The one request is from the confirmed run; the offline start sent none.
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(TrustedClockTest, StampThatCannotBeUsedGivesWayToTheDeviceClock) {
    const std::string rebooted = "Device was rebooted. Re-initializing with system time.";
    const std::string absent = "No previously confirmed & saved time stamp. Initializing with system time.";
    // One way to spoil a good stamp, and the log line that tells why the clock fell back on the
    // device's time.
    struct Case {
        std::string name;
        std::function<void()> damage;
        std::string line;
    };
    // A boot time of 10 min is less than the hour saved with the stamp, which can only mean a
    // reboot. In the other cases the stamp counts as absent: the version changed, the text is no
    // usable time, or its boot time is missing.
    const std::vector<Case> cases = {
        {"reboot", [this] { Clock().SetSinceBoot(10min); }, rebooted},
        {"update", [] { Device::SetVersion("2.0.0"); }, absent},
        {"text", [] { Prefs().SetString(TimeTicksKey, "2033-05-18"); }, absent},
        {"year 1", [] { Prefs().SetString(TimeTicksKey, "0"); }, absent},
        {"past 9999", [] { Prefs().SetString(TimeTicksKey, std::to_string(DateTime::MaxTicks + 1)); }, absent},
        {"no boot time", [] { Prefs().DeleteKey(DeviceUpTimeKey); }, absent},
    };
    for (const Case& test : cases) {
        Restart();
        Prefs().DeleteAll();
        // Puts back the hour that the reboot case changed. The saved boot time has to be above
        // that case's 10 min for the reboot to be noticed.
        Clock().SetSinceBoot(1h);
        ConfirmOnce();
        test.damage();
        Device::SetOnline(false);
        // Drops the lines of the confirmed run, so that the check below sees those of the new
        // clock alone.
        ClockLines();

        TimeCheatPrevention& clock = CreateClock(server.Url());
        EXPECT_EQ(clock.GetDateTimeUTC(), Clock().UtcNow()) << test.name;
        EXPECT_TRUE(clock.IsUsingDeviceTime()) << test.name;
        // The fallback writes a new pair of stamp and boot time at once, which replaces the
        // spoiled one.
        EXPECT_EQ(Prefs().GetString(TimeTicksKey), std::to_string(Clock().UtcNow().ticks)) << test.name;
        EXPECT_EQ(Prefs().GetInt(DeviceUpTimeKey), static_cast<int>(ToSeconds(Clock().SinceBoot()))) << test.name;
        EXPECT_THAT(ClockLines(), Contains(test.line)) << test.name;
    }
}

TEST_F(TrustedClockTest, AnswerThatIsNoTimeLeavesTheEstimate) {
    // A case with a time is accepted. Without one the answer is refused, and the invalid flag
    // tells whether the clock also logs that as invalid data.
    struct Case {
        std::string body;
        std::optional<std::string> time;
        bool invalid = false;
        int status = 200;
    };
    // The bounds are tried from both sides: 1000 is taken and 999 is not, and 253402300799 is the
    // last second of the year 9999, with one more refused. Blanks around the number and a plus
    // sign are accepted; a trailing letter is not.
    const std::vector<Case> cases = {
        {"1000", "1970-01-01T00:16:40"},
        {"1000\n", "1970-01-01T00:16:40"},
        {" +1000\r\n", "1970-01-01T00:16:40"},
        {"253402300799", "9999-12-31T23:59:59"},
        {"999", {}},
        {"-5", {}},
        {"253402300800", {}, true},
        {"99999999999999999999", {}, true},
        {"12x", {}, true},
        {"", {}, true},
        {"2000000000", {}, false, 503},
    };
    for (const Case& test : cases) {
        Restart();
        Prefs().DeleteAll();
        server.Answer(test.body, test.status);
        TimeCheatPrevention& clock = CreateClock(server.Url());
        ClockLines();
        const Task<> firstTrigger = clock.InitializeAsync({});
        // No frame has run since the request, so the answer is handled before InitializeAsync
        // returns, and an accepted time can be compared without adding frames.
        const std::vector<std::string> lines = ClockLines();

        if (test.time) {
            EXPECT_EQ(clock.GetDateTimeUTC().ToString(), *test.time) << test.body;
            EXPECT_THAT(lines, Contains("Received server time: " + *test.time)) << test.body;
        } else {
            EXPECT_EQ(clock.GetDateTimeUTC(), Clock().UtcNow()) << test.body;
            EXPECT_TRUE(clock.IsUsingDeviceTime()) << test.body;
            EXPECT_EQ(std::ranges::count(lines, Invalid), test.invalid ? 1 : 0) << test.body;
            EXPECT_THAT(lines, Not(Contains(::testing::StartsWith("Received")))) << test.body;
        }
        // This body would be a valid time, so the refusal rests on the status alone.
        if (test.status != 200) EXPECT_THAT(lines, Contains(::testing::HasSubstr("503"))) << test.body;
    }
}

TEST_F(TrustedClockTest, FailedRequestsBackOffBySecondsUpToTenAndStopAtAnAnswer) {
    server.Answer("busy", 500);
    TimeCheatPrevention& clock = CreateClock(server.Url());
    clock.InitializeAsync({}).Forget();
    // The first request goes out within InitializeAsync, so its start is noted here and the loop
    // records the twelve that follow.
    std::vector<double> starts = {Time::UnscaledNow()};
    while (starts.size() < 13) {
        const int before = server.Requests();
        RunFrames();
        if (server.Requests() > before) starts.push_back(Time::UnscaledNow());
        ASSERT_LT(Time::UnscaledNow(), 100);
    }
    for (size_t i = 1; i < starts.size(); ++i) {
        // The wait grows by a second with each failure up to ten: the third gap is 3 s, and gaps
        // 10 to 12 are 10 s each. They add up to 75 s, within the limit of 100 above.
        const double expected = std::min<double>(static_cast<double>(i), 10);
        const double gap = starts[i] - starts[i - 1];
        // A wait ends on a frame, so a gap may run over by a couple of frames but must not fall
        // short.
        EXPECT_TRUE(gap >= expected && gap < expected + 2.5 * ToSeconds(Frame)) << i << ": " << gap;
    }

    server.Answer("2000000000");
    RunSeconds(10);
    // Thirteen requests had failed. The next one comes within the 10 s, gets the time, and ends
    // the asking.
    EXPECT_EQ(server.Requests(), 14);
    EXPECT_FALSE(clock.IsUsingDeviceTime());
    RunSeconds(60);
    EXPECT_EQ(server.Requests(), 14);

    // Coming back asks again, at once.
    GetEngine().SetFocused(false);
    GetEngine().SetFocused(true);
    // No frame has run since focus came back, so the request is sent within SetFocused itself.
    EXPECT_EQ(server.Requests(), 15);
    EXPECT_THAT(ClockLines(), Contains("Refreshing cheat free time."));
}

TEST_F(TrustedClockTest, WaitForTheServerEndsAtTheTimeOutShorterWithAnEstimate) {
    const SilentEndpoint silent;
    Device::SetLockstep(false);
    // The order matters: the first round has no stamp and waits the full 3 s. It leaves one behind
    // when it quits, which shortens the second wait to 1.5 s.
    for (const double timeout : {3.0, 1.5}) {
        TimeCheatPrevention& clock = CreateClock(silent.Url());
        const Task<> firstTrigger = clock.InitializeAsync({});
        RunSeconds(timeout - 0.1);
        EXPECT_FALSE(firstTrigger.IsCompleted()) << timeout;
        RunSeconds(0.2);
        EXPECT_TRUE(firstTrigger.IsCompleted()) << timeout;
        GetEngine().Quit();
        Restart();
        Device::SetLockstep(false);
    }
}

TEST_F(TrustedClockTest, InitialiseDropsAHeldServerTimeAndAsksAgain) {
    TimeCheatPrevention& clock = CreateClock(server.Url());
    const TimeSpan answeredAt = Time::SinceBoot();
    Await(clock.InitializeAsync({}));
    RunSeconds(1);

    // From here on the server gives no usable time, so what the clock shows can only come from the
    // earlier answer.
    server.Answer("garbage");
    Clock().SetUtc(Clock().UtcNow() + 24h);
    const Task<> again = clock.InitializeAsync({});
    EXPECT_EQ(server.Requests(), 2);
    // The earlier server time lives on as the estimate, still counted from the boot clock, so the
    // day added to the device's date has no effect.
    EXPECT_EQ(clock.GetDateTimeUTC(), ServerTime + (Time::SinceBoot() - answeredAt));
    EXPECT_FALSE(clock.IsUsingDeviceTime());

    // Without the server's word the wait ends at the shorter time-out of a clock with an estimate.
    RunSeconds(1.4);
    EXPECT_FALSE(again.IsCompleted());
    RunSeconds(0.2);
    EXPECT_TRUE(again.IsCompleted());
    // And it goes on asking.
    EXPECT_EQ(server.Requests(), 3);
}

TEST_F(TrustedClockTest, OneClockAtATimeAndEveryTriggerIsHeard) {
    std::vector<std::string> heard;
    TimeCheatPrevention& clock = CreateClock("");
    const Connection own = clock.CheatFreeTimeAvailable.Subscribe([&heard] { heard.push_back("clock"); });
    const Connection anyone =
        TimeCheatPrevention::OnCheatFreeTimeAvailable().Subscribe([&heard] { heard.push_back("static"); });

    // Kept as a handle because the second clock is destroyed within the next frame; the handle
    // then reads as empty, where a reference would dangle.
    const Handle<TimeCheatPrevention> second = CreateClock(server.Url());
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(TimeCheatPrevention::Instance(), &clock);
    EXPECT_THAT(heard, IsEmpty());

    clock.InitializeAsync({}).Forget();
    RunFrames();
    GetEngine().SetFocused(false);
    GetEngine().SetFocused(true);
    RunFrames();
    // Two triggers, one from InitializeAsync and one from the return of focus. Each reaches the
    // clock's own subscriber first and then the static one.
    EXPECT_THAT(heard, ElementsAre("clock", "static", "clock", "static"));
    // The rejected clock was the one with the server's address, and it never got to ask.
    EXPECT_EQ(server.Requests(), 0);
}

}  // namespace
}  // namespace Purrbit
