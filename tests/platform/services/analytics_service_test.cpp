/*
 * Reads back the JSON lines that each named analytics service appends to its own file under the
 * analytics folder. The cases cover the exact text of an event, the limit on total size across
 * restarts, and recovery after the folder could not be written.
 */
#include "platform/services/analytics_service.h"

#include "platform/runtime/files.h"
#include "tests/platform/services/services_test.h"

namespace Platform::Testing {
namespace {

using ::testing::EndsWith;
using ::testing::SizeIs;

using AnalyticsServiceTest = ServicesTest;

TEST_F(AnalyticsServiceTest, EventIsOneTypedLineInItsServicesFile) {
    Analytics("a").Activate({.apiKey = "secret"});
    // The invalid byte 0xFF becomes U+FFFD and the newline is escaped, so the event stays on one
    // line. Numbers go out unquoted, while "1.7" stays text.
    Analytics("a").LogEvent("level_end", {{"level", "1.7\n\xFF"}, {"deaths", int64_t{3}}, {"time", 0.5}});
    Analytics("mute").Activate({.statisticsSending = false});
    Analytics("mute").StartSession();

    EXPECT_EQ(Files::ReadText(Folder() / "analytics/a.jsonl"),
              R"({"time":"2030-01-01T12:00:00Z","kind":"event","name":"level_end",)"
              "\"fields\":{\"level\":\"1.7\\n\uFFFD\",\"deaths\":3,\"time\":0.5}}\n");
    // With sending switched off, not even an empty file is created.
    EXPECT_FALSE(exists(Folder() / "analytics/mute.jsonl"));
}

TEST_F(AnalyticsServiceTest, FilesStayBoundedAcrossRunsAndKeepTheNewest) {
    for (int run = 0; run < 20; ++run) {
        Restart();
        // Each event fills a fifth of the limit, so 20 runs write about four times the limit and
        // old events have to go.
        Analytics("a").LogEvent(std::string(AnalyticsService::MostFileBytes / 5, 'x') + std::to_string(run));
    }
    uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(Folder() / "analytics")) total += file.file_size();
    EXPECT_LE(total, 2 * AnalyticsService::MostFileBytes);
    EXPECT_THAT(Files::ReadText(Folder() / "analytics/a.jsonl"), EndsWith("x19\"}\n"));
}

TEST_F(AnalyticsServiceTest, UnwritableFolderIsOneErrorAndRecordingResumes) {
    // A plain file with the folder's name keeps the folder from being created.
    Files::Write(Folder() / "analytics", "a file in the way");
    for (int i = 0; i < 3; ++i) Analytics("a").LogEvent("lost");
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    remove(Folder() / "analytics");
    // Works without a restart, so the earlier failure must not switch recording off for good.
    Analytics("a").LogEvent("kept");
    EXPECT_THAT(Files::ReadText(Folder() / "analytics/a.jsonl"), EndsWith("\"kept\"}\n"));
}

}  // namespace
}  // namespace Platform::Testing
