/*
 * Checks how play is divided into sessions, minutes and days, by reading the preferences, the log
 * and the session events under a simulated clock. Start launches the game, RunSeconds plays in the
 * foreground, PauseFor leaves and comes back, and Restart ends the run while the preferences stay.
 * Values that stand for an earlier run have to be stored before Start, which reads them. Play time
 * is stored as a session ends, so the tests pause before they look at it.
 */
#include "game/services/analytics/analytics_timer_service.h"
#include "platform/device/preferences.h"
#include "tests/game/services/analytics_test.h"

namespace Purrbit::Testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* FirstRunDate = "AnalyticsTimerService.firstRunDate";
constexpr const char* TotalTime = "AnalyticsTimerService.totalTime";
constexpr const char* LastReportedMinutes = "AnalyticsTimerService.lastReportedMinutes";
constexpr const char* NumSessions = "AnalyticsTimerService.numSessions";
constexpr const char* LastReportedDay = "AnalyticsTimerService.lastReportedDay";
constexpr const char* LastSessionTime = "AnalyticsTimerService.lastSessionTimeStorage";

class SessionTimerTest : public AnalyticsTest {
protected:
    /// Seconds of play that have reached the store.
    static double StoredPlayTime() { return std::stod(Prefs().GetString(TotalTime, "0")); }

    /// Records the session's states that the game hears.
    void Listen() {
        // Subscribing reports the current state at once. That is where the leading true comes from
        // in tests that call this after Start.
        Manager().AddSessionChanged(&listener, [this](bool active) { heard.push_back(active); });
    }

    Tracked listener;
    std::vector<bool> heard;
};

TEST_F(SessionTimerTest, FirstStartOfADeviceCountsASessionBeforeTheContainerIsUp) {
    Start();
    const Handle<AnalyticsTimerService> timer = AnalyticsTimerService::Instance();
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->IsSessionActive());
    EXPECT_EQ(timer->Object().Name(), "_AnalyticsTimerService");
    EXPECT_EQ(Manager().SessionCount(), 1);
    EXPECT_EQ(Prefs().GetString(FirstRunDate), std::to_string(Time::UtcNow().ticks));
    EXPECT_THAT(Logged("[AnalyticsTimerService]"),
                ElementsAre("[AnalyticsTimerService] SetDayInterval 1440", "[AnalyticsTimerService] Begin",
                            "[AnalyticsTimerService] Start"));
    EXPECT_THAT(Logged("SessionChanged"), ElementsAre("[Analytics] SessionChanged active=True"));
}

// The time spent away, and the session count expected after the return, with the first session
// included.
struct ReturnCase {
    TimeSpan away;
    int sessions;
};

class SessionTimerReturnTest : public SessionTimerTest, public WithParamInterface<ReturnCase> {};

TEST_P(SessionTimerReturnTest, AReturnIsANewSessionOnlyAfterFiveMinutesAway) {
    Start();
    Listen();
    PauseFor(GetParam().away);
    EXPECT_EQ(Manager().SessionCount(), GetParam().sessions);
    // The same for every case: even a short absence switches the session off and on, and only the
    // count depends on its length.
    EXPECT_THAT(heard, ElementsAre(true, false, true));
}

// The limit is inclusive: 4 min 59 s stays in session 1, while exactly 5 min opens session 2.
// Thirty days away still add a single session.
INSTANTIATE_TEST_SUITE_P(Away, SessionTimerReturnTest,
                         Values(ReturnCase{4min + 59s, 1}, ReturnCase{5min, 2}, ReturnCase{30 * 24h, 2}));

TEST_F(SessionTimerTest, PlayTimeCountsOnlyInTheForegroundAndOutlivesTheProcess) {
    Start();
    RunSeconds(90);
    PauseFor(3h);
    RunSeconds(30);
    GetEngine().SetPaused(true);
    // 90 s and 30 s of play; the three hours between them are left out.
    EXPECT_NEAR(StoredPlayTime(), 120, 0.1);
    EXPECT_EQ(Prefs().GetString(LastSessionTime), std::to_string(Time::UtcNow().ticks));

    // Killed in the background, and started again ten minutes later.
    Restart();
    Clock().Skip(10min);
    Start();
    // The first start, the return after three hours and the start after ten minutes each count.
    EXPECT_EQ(Manager().SessionCount(), 3);
    RunSeconds(45);
    GetEngine().SetPaused(true);
    EXPECT_NEAR(StoredPlayTime(), 165, 0.1);
    // Minute 1 falls in the first 90 s and minute 2 at the end of the second session. The total of
    // 165 s is short of a third minute, and the restart does not repeat the second.
    EXPECT_THAT(Logged("OnMinutePassed"),
                ElementsAre(">>>AnalyticsTimerService OnMinutePassed minutes = 1 sessionsNum = 1",
                            ">>>AnalyticsTimerService OnMinutePassed minutes = 2 sessionsNum = 2"));
}

TEST_F(SessionTimerTest, PlayTimeOfASessionThatIsNeverEndedIsLost) {
    Start();
    RunSeconds(50);
    GetEngine().SetPaused(true);
    GetEngine().SetPaused(false);
    RunSeconds(50);

    Restart();
    // The pause stored the first 50 s. The later 50 s were still unsaved when the run ended in the
    // foreground.
    EXPECT_NEAR(StoredPlayTime(), 50, 0.1);
}

TEST_F(SessionTimerTest, FramesKeepTheirLengthAfterTheEngineHasRunForDays) {
    // A float holds the real time of the seventh day to an eighth of a second, much more than a frame.
    Clock().Advance(7 * 24h);
    Start();
    RunSeconds(60);
    GetEngine().SetPaused(true);
    // The tolerance is a hundred times tighter than in the other tests, so that rounding in the
    // length of single frames would show.
    EXPECT_NEAR(StoredPlayTime(), 60, 0.001);
}

TEST_F(SessionTimerTest, MinutesAreReportedWithinTheFirstHourOnly) {
    // 3510 s is 58.5 minutes. Minute 59 is reached 30 s into the run and reported; the full hour
    // comes at 90 s and is not, although play goes on to 3660 s.
    Prefs().SetString(TotalTime, "3510");
    Prefs().SetInt(LastReportedMinutes, 58);
    Start();
    RunSeconds(150);
    EXPECT_THAT(Logged("OnMinutePassed"),
                ElementsAre(">>>AnalyticsTimerService OnMinutePassed minutes = 59 sessionsNum = 1"));
    EXPECT_EQ(Prefs().GetInt(LastReportedMinutes), 59);
}

TEST_F(SessionTimerTest, DaysAreReportedOnlyAtACountedSessionStart) {
    Start();
    // Two days in the foreground, then a short pause: neither counts a session, so no day is reported.
    Clock().Advance(48h);
    RunFrames();
    PauseFor(1min);
    EXPECT_THAT(Logged("OnDayPassed"), IsEmpty());

    // Ten minutes away is long enough to count a session, and only then are the days looked at:
    // two since the first run, with 48 * 60 = 2880 minutes played.
    PauseFor(10min);
    EXPECT_THAT(
        Logged("OnDayPassed"),
        ElementsAre(">>> AnalyticsTimerService OnDayPassed daysSpent = 2 totalTimeStorage = 2880 sessionsNum = 2"));
    EXPECT_EQ(Prefs().GetInt(LastReportedDay), 2);

    PauseFor(10min);
    EXPECT_THAT(Logged("OnDayPassed"), SizeIs(1)) << "the same day is reported once";
}

TEST_F(SessionTimerTest, PauseThenQuitEndsTheSessionOnce) {
    Start();
    Listen();
    GetEngine().SetPaused(true);
    GetEngine().Quit();
    Restart();
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_THAT(Logged("[AnalyticsTimerService] End"), SizeIs(1));
    // Restart alone does not launch the game, and asking for the instance does not create one.
    EXPECT_FALSE(AnalyticsTimerService::Instance()) << "the timer is one of the engine's";
}

TEST_F(SessionTimerTest, UnreadableValuesReadAsZeroAndAreRepaired) {
    for (const char* key : {FirstRunDate, TotalTime, LastSessionTime}) Prefs().SetString(key, "{damaged");
    // Text where the timer keeps integers reads as 0 and adds no error to the three below. Had the
    // 7 been read, the count would not be 1 and the first minute would go unreported.
    for (const char* key : {LastReportedMinutes, NumSessions, LastReportedDay}) Prefs().SetString(key, "7");
    Start();
    EXPECT_THAT(TakeErrors(), SizeIs(3)) << "each damaged value is logged once, and the launch goes on";
    EXPECT_EQ(Manager().SessionCount(), 1) << "a session end that cannot be read lies in the year 1";
    EXPECT_EQ(Prefs().GetString(FirstRunDate), std::to_string(Time::UtcNow().ticks));

    RunSeconds(61);
    GetEngine().SetPaused(true);
    EXPECT_NEAR(StoredPlayTime(), 61, 0.1);
    EXPECT_EQ(Prefs().GetString(LastSessionTime), std::to_string(Time::UtcNow().ticks));
    EXPECT_THAT(Logged("OnMinutePassed"),
                ElementsAre(">>>AnalyticsTimerService OnMinutePassed minutes = 1 sessionsNum = 1"));
}

}  // namespace
}  // namespace Purrbit::Testing
