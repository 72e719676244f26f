/*
 * Starts downloads against the fixture's cloud, runs frames until a report arrives and compares
 * the collected reports with the expected result. Download sets up the tracker and its handler,
 * SecondsUntilReported drives the frames, and replies queued in Cloud().Downloads decide how the
 * service behaves. A reply has to be queued before Download is called, because the tracker is
 * started inside it. The handler appends to a vector, so a second report shows up as an extra
 * element.
 */
#include "game/services/backend/download_tracker.h"
#include "platform/runtime/time.h"
#include "tests/game/services/backend_test.h"

namespace Purrbit::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* Path = "/saves/ann.json";

class BackendDownloadTrackerTest : public BackendTest {
protected:
    ~BackendDownloadTrackerTest() override { StopEngine(); }

    /// Starts a download that nobody holds but the handler's record of what it reported.
    std::shared_ptr<std::vector<DownloadResult>> Download(float timeLimit = DownloadTracker::DefaultTimeLimit) {
        // Shared with the handler, so a late report still has somewhere to go.
        auto reports = std::make_shared<std::vector<DownloadResult>>();
        const auto tracker = std::make_shared<DownloadTracker>(Path, timeLimit);
        DownloadTrackerExtensions::OnDataObtained(*tracker, [reports](const DownloadResult& result) {
            reports->push_back(result);
        }).Start();
        return reports;
    }

    /// Seconds of frame time until `reports` has one.
    double SecondsUntilReported(const std::vector<DownloadResult>& reports, double limit = 60) {
        const double start = Time::Now();
        RunUntilSettled([&reports] { return !reports.empty(); }, limit);
        return Time::Now() - start;
    }

    // Writes straight into the bucket's folder, so no queued reply is used up.
    void WriteCloudCopy(std::string_view text) { Files::Write(CloudFile(), text); }
};

TEST_F(BackendDownloadTrackerTest, ReportsTheCopyOrThatThereIsNone) {
    const auto missing = Download();
    SecondsUntilReported(*missing);
    WriteCloudCopy("fish");
    const auto found = Download();
    SecondsUntilReported(*found);
    // A few more frames, in which a repeated report would turn up as a second element.
    RunFrames(3);
    EXPECT_THAT(*missing, ElementsAre(DownloadResult::Missing()));
    EXPECT_THAT(*found, ElementsAre(DownloadResult{.isSuccess = true, .bytes = ToBytes("fish")}));
}

TEST_F(BackendDownloadTrackerTest, TroubleIsAFailureAndNeverAMissingCopy) {
    WriteCloudCopy("fish");
    // The copy exists, so trouble reported as success or as Missing would differ from the expected
    // failure.
    for (const Reply& reply : {Reply::Fail(), Reply::Fail(ServiceStatus::Refused, 1s)}) {
        Cloud().Downloads.Queue({reply});
        const auto reports = Download();
        SecondsUntilReported(*reports);
        EXPECT_THAT(*reports, ElementsAre(DownloadResult::Failed()));
    }
    Device::SetOnline(false);
    const auto offline = Download();
    SecondsUntilReported(*offline);
    EXPECT_THAT(*offline, ElementsAre(DownloadResult::Failed()));
}

TEST_F(BackendDownloadTrackerTest, SilentDownloadIsCalledOffAfterItsLimitOfFrameTime) {
    WriteCloudCopy("fish");
    Cloud().Downloads.Queue({Reply::Stall()});
    const auto reports = Download();
    EXPECT_NEAR(SecondsUntilReported(*reports), DownloadTracker::DefaultTimeLimit, 0.05);
    EXPECT_THAT(*reports, ElementsAre(DownloadResult::Failed()));

    // The cancelled download answers the cloud, and nobody else.
    RunSeconds(1);
    EXPECT_THAT(*reports, ElementsAre(DownloadResult::Failed()));
}

TEST_F(BackendDownloadTrackerTest, TimeStandsStillForTheWatchdogWhenTheGameDoes) {
    Cloud().Downloads.Queue({Reply::Stall()});
    const auto reports = Download(1);
    // Three seconds at scale 0 add nothing towards the limit of 1, so no report is due; the 1.1
    // seconds at scale 1 then pass it.
    Time::SetScale(0);
    RunSeconds(3);
    EXPECT_THAT(*reports, IsEmpty());
    Time::SetScale(1);
    RunSeconds(1.1);
    EXPECT_THAT(*reports, ElementsAre(DownloadResult::Failed()));
}

TEST_F(BackendDownloadTrackerTest, SlowDownloadThatKeepsReportingIsNeverCutOff) {
    WriteCloudCopy("fish");
    Cloud().SetProgressReports(5);
    // The delay has to stay above DefaultTimeLimit, or the download would finish in time without
    // its progress counting. The four bytes of "fish" give the last progress line, 4 / 4.
    Cloud().Downloads.Queue({Reply::Late(25s)});
    const auto reports = Download();
    EXPECT_GT(SecondsUntilReported(*reports), 24);
    EXPECT_THAT(*reports, ElementsAre(DownloadResult{.isSuccess = true, .bytes = ToBytes("fish")}));
    EXPECT_THAT(LogLines(), ::testing::Contains("DownloadTracker : 4 / 4"));
}

TEST_F(BackendDownloadTrackerTest, AnswerAndTimeOutTogetherReportOnce) {
    WriteCloudCopy("fish");
    // Answers that fall due around the frame of the time-out, on the worker, while the watchdog counts on this thread.
    for (int frames = -4; frames <= 4; ++frames) {
        const float limit = 0.5f;
        // With a limit of 0.5 seconds, frames = -4 makes the answer due four frames before the
        // time-out and frames = 4 four frames after it. Either outcome is accepted; what counts is
        // a single report that carries bytes exactly when it is a success.
        Cloud().Downloads.Queue({Reply::Late(FromSeconds(limit) + frames * VirtualClock::Frame)});
        const auto reports = Download(limit);
        SecondsUntilReported(*reports);
        // Leaves time for the answer that lost the race, which would otherwise go uncounted.
        RunSeconds(1);
        // An ASSERT, because front() below needs an element.
        ASSERT_EQ(reports->size(), 1) << frames;
        EXPECT_EQ(reports->front().bytes.has_value(), reports->front().isSuccess) << frames;
    }
}

}  // namespace
}  // namespace Purrbit::Testing
