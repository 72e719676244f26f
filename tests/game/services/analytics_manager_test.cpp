/*
 * Drives the analytics manager through the project's container and reads the outcome from the
 * services' files and the log: events passed on to the reporters, session changes told to
 * handlers, and the reporters' start-up. Launch builds the container and awaits that start-up,
 * while tests that look at the time before activation call Start and begin it themselves. Time is
 * the virtual clock's, so a test decides when a limit is passed.
 */
#include "game/services/analytics/analytics_manager.h"

#include "game/services/analytics/analytics_parameter.h"
#include "game/services/analytics/analytics_timer_service.h"
#include "platform/device/preferences.h"
#include "platform/services/social_service.h"
#include "tests/game/services/analytics_test.h"

namespace Purrbit::Testing {
namespace {

using namespace std::chrono_literals;

class AnalyticsManagerTest : public AnalyticsTest {
protected:
    // Launch makes no such call, and the facebook service drops events until the kit is ready, so
    // a test that counts facebook's events needs this first.
    void StartSocialKit() {
        Social().Initialize([] {});
        RunUntil([] { return Social().IsInitialized(); });
    }

    // The manager takes pointers, and these point into the caller's braced list. That list lives
    // until the whole Send call has ended, so the pointers hold throughout LogEvent but not after
    // it.
    void Send(const std::string& name, std::initializer_list<AnalyticsParameter> parameters) {
        std::vector<const IAnalyticsParameter*> pointers;
        for (const AnalyticsParameter& parameter : parameters) pointers.push_back(&parameter);
        Manager().LogEvent(name, pointers);
    }
};

TEST_F(AnalyticsManagerTest, ReportersHearEachEventInBindingOrderAfterItsLogLine) {
    Launch();
    StartSocialKit();
    std::vector<std::string> heard;
    std::vector<Connection> taps;
    for (const char* service : Services) {
        taps.push_back(Analytics(service).Recorded.Subscribe([&, service](const AnalyticsRecord& record) {
            if (record.kind != "event") return;
            // Looked at from inside the handler, so the line must already be in the log when the
            // first service records the event, and still be the only one at the fifth.
            EXPECT_THAT(Logged("[Analytics] level_end"),
                        ElementsAre("[Analytics] level_end [level=1.7],[deathCount=3]"));
            heard.emplace_back(service);
        }));
    }

    Send("level_end", {{"level", "1.7"}, {"deathCount", int64_t{3}}});
    EXPECT_THAT(heard, ElementsAre("appmetrica", "firebase", "engine", "devtodev", "facebook"));
    for (const char* service : Services) EXPECT_THAT(Events(service), SizeIs(1)) << service;
}

TEST_F(AnalyticsManagerTest, AnEventWithoutParametersEndsItsLogLineWithABlank) {
    Launch();
    Send("tutorial_begin", {});
    EXPECT_THAT(Logged("[Analytics] tutorial_begin"), ElementsAre("[Analytics] tutorial_begin "));
    EXPECT_THAT(Events("engine"), ElementsAre("tutorial_begin"));
}

TEST_F(AnalyticsManagerTest, AHandlerHearsTheSessionStateAsItIsAdded) {
    Launch();
    const Tracked owner;
    std::vector<std::string> heard;
    Manager().AddSessionChanged(&owner, [&](bool active) { heard.push_back(active ? "active" : "ended"); });
    EXPECT_THAT(heard, ElementsAre("active"));

    GetEngine().SetPaused(true);
    const Tracked late;
    Manager().AddSessionChanged(&late, [&](bool active) { heard.push_back(active ? "late active" : "late ended"); });
    // Adding a handler calls it at once with the present state, so the late one has already heard
    // "late ended". With the first owner removed, the resume reaches only the late one, which
    // makes four entries.
    Manager().RemoveSessionChanged(&owner);
    GetEngine().SetPaused(false);
    EXPECT_THAT(heard, ElementsAre("active", "ended", "late ended", "late active"));
}

TEST_F(AnalyticsManagerTest, TheSessionReporterFollowsPausesOnceActivated) {
    Start();
    GetEngine().SetPaused(true);
    GetEngine().SetPaused(false);
    EXPECT_THAT(Recorded("appmetrica"), IsEmpty()) << "the service is not active yet";

    Await(AnalyticsModuleExtensions::InitializeAnalyticsAsync(Project()));
    PauseFor(1h);
    EXPECT_THAT(Recorded("appmetrica"), ElementsAre("session resume", "session pause", "session resume"));
    // The log shows five changes: the start, then two for each pause and return. The service has
    // only three records, because the first three changes fell before the activation and only the
    // last of them was applied.
    EXPECT_THAT(Logged("SessionChanged"),
                ElementsAre("[Analytics] SessionChanged active=True", "[Analytics] SessionChanged active=False",
                            "[Analytics] SessionChanged active=True", "[Analytics] SessionChanged active=False",
                            "[Analytics] SessionChanged active=True"));
}

TEST_F(AnalyticsManagerTest, TheLastSessionEndsWhileClockPreferencesAndReportersLive) {
    Launch();
    RunSeconds(30);
    // No time is run between this and Quit, so the stored end must match to the tick.
    const DateTime end = Time::UtcNow();
    GetEngine().Quit();
    Restart();

    EXPECT_THAT(Recorded("appmetrica"), ElementsAre("session resume", "session pause"));
    EXPECT_NEAR(std::stod(Prefs().GetString("AnalyticsTimerService.totalTime")), 30, 0.1);
    EXPECT_EQ(Prefs().GetString("AnalyticsTimerService.lastSessionTimeStorage"), std::to_string(end.ticks));
}

TEST_F(AnalyticsManagerTest, SessionCountIsZeroOnceTheTimerHasShutDown) {
    Launch();
    EXPECT_EQ(Manager().SessionCount(), 1);
    Project().Dispose();
    EXPECT_EQ(Manager().SessionCount(), 0);
    EXPECT_FALSE(AnalyticsTimerService::Instance());
    EXPECT_THAT(Logged("[AnalyticsTimerService] Shutdown"), SizeIs(1));
}

TEST_F(AnalyticsManagerTest, StartUpWaitsForEveryReporter) {
    Launch();
    // The first letter is left out because the search minds case, and both "Initializing" and
    // "initialized" are wanted.
    EXPECT_THAT(Logged("nitializ"),
                ElementsAre("[Analytics] Initializing: AppMetricaReporter,FirebaseAnalyticsReporter,"
                            "EngineAnalyticsReporter,DevToDevAnalyticsReporter,FacebookAnalyticsReporter",
                            "[Analytics] AppMetricaReporter initializing", "[Analytics] AppMetricaReporter initialized",
                            "[Analytics] Initialization OK"));
}

struct SilenceCase {
    std::string name;
    Reply reply;
};

class AnalyticsSilenceTest : public AnalyticsManagerTest, public WithParamInterface<SilenceCase> {};

TEST_P(AnalyticsSilenceTest, ASilentServiceHoldsTheStartUpForThreeSecondsAtMost) {
    Analytics("appmetrica").Activations.SetDefault(GetParam().reply);
    Start();
    const Task<> startUp = AnalyticsModuleExtensions::InitializeAnalyticsAsync(Project());
    // 2.9 seconds and then 0.2 more make 3.1, which puts the two checks on either side of the
    // three-second limit.
    RunSeconds(2.9);
    EXPECT_FALSE(startUp.IsCompleted());
    RunSeconds(0.2);
    ASSERT_TRUE(startUp.IsCompleted());
    // Result throws if the task failed, so this also shows that a silent service is no error for
    // the start-up.
    startUp.Result();
    EXPECT_THAT(Logged("AppMetricaReporter was not activated"), SizeIs(1));
    EXPECT_THAT(Logged("Initialization OK"), SizeIs(1));

    Send("level_start", {{"level", "1.1"}});
    EXPECT_THAT(Events("appmetrica"), IsEmpty());
    EXPECT_THAT(Events("engine"), SizeIs(1)) << "the other services go on";
}

// A failed activation holds the start-up as long as a stalled one. The late answer would come at
// ten seconds, well after the event sent at about 3.1.
INSTANTIATE_TEST_SUITE_P(Activation, AnalyticsSilenceTest,
                         Values(SilenceCase{"Stalls", Reply::Stall()}, SilenceCase{"Fails", Reply::Fail()},
                                SilenceCase{"Late", Reply::Late(10s)}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AnalyticsManagerTest, AServiceThatAnswersLateIsUsedFromThen) {
    Analytics("appmetrica").Activations.SetDefault(Reply::Late(5s));
    Start();
    Await(AnalyticsModuleExtensions::InitializeAnalyticsAsync(Project()));
    Project().Resolve<IDeepLinkReporter>().ReportAppOpen("https://example.com/open");
    // The start-up stopped waiting at about three seconds, and 2.5 more pass the five at which the
    // answer comes. The link was held back until then, so it precedes the event.
    RunSeconds(2.5);
    Send("level_start", {{"level", "1.1"}});
    EXPECT_THAT(Recorded("appmetrica"), ElementsAre("session resume", "appOpen https://example.com/open",
                                                    R"(event level_start {"level":"1.1"})"));
}

}  // namespace
}  // namespace Purrbit::Testing
