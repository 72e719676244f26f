/*
 * Checks what each analytics service finally records: the form of an event's parameters, what is
 * dropped or held back before a service is ready, and which settings reach it. The fixture's tests
 * differ mainly in when they let the start-up run: Launch finishes it first, while Start leaves a
 * gap in which events, links and pauses can come too early. Two tests bring in other threads, and
 * the last reads configuration sections without the fixture.
 */
#include <future>
#include <thread>

#include "game/services/analytics/app_metrica_reporter.h"
#include "platform/assets/content_node.h"
#include "platform/device/device.h"
#include "platform/services/service_worker.h"
#include "platform/services/social_service.h"
#include "tests/game/services/analytics_test.h"
#include "tests/support/error_message.h"

namespace Purrbit::Testing {
namespace {

using namespace std::chrono_literals;

class AnalyticsReportersTest : public AnalyticsTest {
protected:
    void Send(const std::string& name, std::initializer_list<AnalyticsParameter> parameters) {
        std::vector<const IAnalyticsParameter*> pointers;
        for (const AnalyticsParameter& parameter : parameters) pointers.push_back(&parameter);
        Manager().LogEvent(name, pointers);
    }

    // The reporter behind this interface is AppMetrica's, as the links turn up in the "appmetrica"
    // records.
    IDeepLinkReporter& Links() { return Project().Resolve<IDeepLinkReporter>(); }
};

TEST_F(AnalyticsReportersTest, NumbersReachOnlyTheTypedServiceAsNumbers) {
    Launch();
    Social().Initialize([] {});
    RunUntil([] { return Social().IsInitialized(); });
    Send("level_end", {{"Level", "2.3"}, {"deathCount", int64_t{3}}, {"share", 0.5}});

    EXPECT_THAT(Events("firebase"), ElementsAre(R"(level_end {"level":"2.3","deathCount":3,"share":0.5})"))
        << "the level is under the service's own key, whatever its case";
    // As text a fraction gets two decimals, so 0.5 becomes "0.50", and the key keeps the caller's
    // "Level".
    const std::string asText = R"(level_end {"Level":"2.3","deathCount":"3","share":"0.50"})";
    for (const char* service : {"appmetrica", "engine", "devtodev"}) EXPECT_THAT(Events(service), ElementsAre(asText));
    EXPECT_THAT(Events("facebook"),
                ElementsAre(R"(level_end {"Level":"2.3","deathCount":"3","share":"0.50","valueToSum":0.0})"));
}

TEST_F(AnalyticsReportersTest, EventsBeforeTheirServiceIsReadyAreDroppedNotKept) {
    Start();
    Send("level_start", {{"level", "1.1"}});
    EXPECT_THAT(Logged("before"), ElementsAre("[Analytics] Sending event before AppMetricaReporter initialized!",
                                              "Sending event before FacebookAnalyticsReporter initialized!"));

    Await(AnalyticsModuleExtensions::InitializeAnalyticsAsync(Project()));
    Social().Initialize([] {});
    RunUntil([] { return Social().IsInitialized(); });
    Send("level_end", {{"level", "1.1"}});
    EXPECT_THAT(Events("appmetrica"), ElementsAre(R"(level_end {"level":"1.1"})"));
    EXPECT_THAT(Events("facebook"), ElementsAre(R"(level_end {"level":"1.1","valueToSum":0.0})"));
    // The engine's service takes events before the start-up has run, so it alone of these three
    // has the early level_start as well.
    EXPECT_THAT(Events("engine"), ElementsAre(R"(level_start {"level":"1.1"})", R"(level_end {"level":"1.1"})"));
}

TEST_F(AnalyticsReportersTest, LinksWaitForTheActivationAndFollowAtOnceAfterIt) {
    Start();
    Links().ReportReferralLink("https://example.com/installed");
    Links().ReportAppOpen("https://example.com/first");
    Links().ReportAppOpen("https://example.com/second");
    EXPECT_THAT(Recorded("appmetrica"), IsEmpty());

    Await(AnalyticsModuleExtensions::InitializeAnalyticsAsync(Project()));
    Links().ReportAppOpen("https://example.com/third");
    // The held links come out after the session state, the opens in the order they were reported
    // and the referral after them, although it was reported first. The third open follows with no
    // frame run in between.
    EXPECT_THAT(Recorded("appmetrica"),
                ElementsAre("session resume", "appOpen https://example.com/first", "appOpen https://example.com/second",
                            "referral https://example.com/installed", "appOpen https://example.com/third"));
}

struct PauseCase {
    std::string name;
    std::vector<bool> pauses;
    std::string applied;
};

class AppMetricaPauseTest : public AnalyticsReportersTest, public WithParamInterface<PauseCase> {};

// Each pause or return replaces the state that waits for the activation. For {true, false} the
// states are active, ended, active, and a single "session resume" is written; with no pauses it is
// the state from Start.
TEST_P(AppMetricaPauseTest, OnlyTheLastSessionStateBeforeTheActivationIsApplied) {
    Start();
    for (const bool paused : GetParam().pauses) GetEngine().SetPaused(paused);
    Await(AnalyticsModuleExtensions::InitializeAnalyticsAsync(Project()));
    EXPECT_THAT(Recorded("appmetrica"), ElementsAre(GetParam().applied));
}

INSTANTIATE_TEST_SUITE_P(Sessions, AppMetricaPauseTest,
                         Values(PauseCase{"None", {}, "session resume"},
                                PauseCase{"PausedAndBack", {true, false}, "session resume"},
                                PauseCase{"Paused", {true}, "session pause"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AnalyticsReportersTest, ExceptionsOfTheLogAreReportedUntilDisposal) {
    Launch();
    Log::Exception(std::make_exception_ptr(std::runtime_error("The cat fell off.")));
    Project().Dispose();
    Log::Exception(std::make_exception_ptr(std::runtime_error("After the end.")));
    // The log holds both exceptions, so the second was raised as well, but the reporter no longer
    // listened.
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    EXPECT_THAT(Recorded("appmetrica"), Contains(HasSubstr("The cat fell off.")));
    EXPECT_THAT(Recorded("appmetrica"), Not(Contains(HasSubstr("After the end."))));
}

TEST_F(AnalyticsReportersTest, ExceptionsAreNotReportedWhenTheConfigurationSaysNo) {
    // Has to be set before Launch, because the installer copies the configuration when the project
    // is built.
    appMetrica.exceptionsReporting = false;
    Launch();
    Log::Exception(std::make_exception_ptr(std::runtime_error("The cat fell off.")));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(Recorded("appmetrica"), ElementsAre("session resume"));
}

TEST_F(AnalyticsReportersTest, TheServiceIsActivatedWithTheConfiguration) {
    appMetrica = {.apiKey = "metrica-key", .sessionTimeoutSec = 120, .logs = false, .statisticsSending = true};
    Device::SetVersion("2.4");
    Launch();
    const AnalyticsSettings& metrica = Analytics("appmetrica").Settings();
    EXPECT_EQ(metrica.apiKey, "metrica-key");
    EXPECT_EQ(metrica.sessionTimeoutSeconds, 120u);
    EXPECT_FALSE(metrica.locationTracking);
    EXPECT_FALSE(metrica.logs);
    // These keys come from AnalyticsInstaller, which fills only the Android pair.
    EXPECT_EQ(Analytics("devtodev").Settings().apiKey, "android-key");
    EXPECT_EQ(Analytics("devtodev").Settings().secretKey, "android-secret");

    Send("level_start", {{"level", "1.1"}});
    EXPECT_THAT(Recorded("devtodev"), ElementsAre("session start", R"(event level_start {"level":"1.1"})"));
    EXPECT_THAT(Files::ReadText(Folder() / "analytics/devtodev.jsonl"), HasSubstr(R"("version":"2.4")"));
    EXPECT_THAT(Logged("DevToDevCustomEvent"), ElementsAre("DevToDevCustomEvent eventToken level_start"));
}

TEST_F(AnalyticsReportersTest, AnActivationOnTheServicesThreadIsTakenUpOnTheMainThread) {
    // Lets the service's worker answer on its own thread, so it has to be chosen before the
    // start-up asks for the activation.
    Device::SetLockstep(false);
    Start();
    const Task<> startUp = AnalyticsModuleExtensions::InitializeAnalyticsAsync(Project());
    // The worker runs its jobs in order, so this one ends after the activation's answer.
    std::promise<void> answered;
    Worker().Post([&answered] { answered.set_value(); });
    answered.get_future().wait();

    // This thread was blocked until now, so the answer could only wait. The frames let the main
    // thread take it up, after which the task is complete and the session state is written.
    RunFrames();
    ASSERT_TRUE(startUp.IsCompleted());
    startUp.Result();
    EXPECT_THAT(Recorded("appmetrica"), ElementsAre("session resume"));
}

TEST_F(AnalyticsReportersTest, ThereIsOneServiceWhicheverThreadAsksFirst) {
    // A reporter of its own, so that no thread of the engine has asked yet.
    AppMetricaReporter reporter(appMetrica);
    // Starts as null pointers, so a slot that no thread filled would fail the check.
    std::array<AnalyticsService*, 6> found{};
    {
        std::vector<std::jthread> threads;
        // Each thread writes its own slot. The loop variable is a reference to the array's
        // element, so what the lambda captures outlives the iteration. The end of the block joins
        // the threads before the slots are read.
        for (AnalyticsService*& service : found) threads.emplace_back([&] { service = &reporter.NativeMetrica(); });
    }
    EXPECT_THAT(found, Each(Eq(&Analytics(AppMetricaReporter::ServiceName))));
}

TEST(AnalyticsConfigsTest, SectionsKeepTheirDefaultsForWhatTheyLeaveOut) {
    const AppMetricaConfig metrica =
        AppMetricaConfig::Read(ContentNode::Parse(R"({"apiKey": "k", "sessionTimeoutSec": 60, "logs": false})", "c"));
    EXPECT_EQ(metrica.apiKey, "k");
    EXPECT_EQ(metrica.sessionTimeoutSec, 60u);
    EXPECT_FALSE(metrica.logs);
    EXPECT_TRUE(metrica.exceptionsReporting);
    EXPECT_TRUE(metrica.statisticsSending);
    EXPECT_FALSE(metrica.handleFirstActivationAsUpdate);

    const DevToDevConfig devToDev = DevToDevConfig::Read(ContentNode::Parse(R"({"androidAppKey": "a"})", "c"));
    EXPECT_EQ(devToDev.androidAppKey, "a");
    EXPECT_EQ(devToDev.iosSecretKey, "");

    // The time-out is unsigned, so a negative number must be refused and not wrap round to a huge
    // one. The message begins with the name given to Parse, here "c", and then the key.
    EXPECT_EQ(MessageOfError<ContentError>(
                  [] { AppMetricaConfig::Read(ContentNode::Parse(R"({"sessionTimeoutSec": -1})", "c")); }),
              "c: sessionTimeoutSec: a number of seconds cannot be negative");
}

}  // namespace
}  // namespace Purrbit::Testing
