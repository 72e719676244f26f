/*
 * Schedules notifications against a clock the tests move by hand and checks which ones get shown.
 * The schedule lives in a file in the data folder, so restarts and damaged files are tried as
 * well.
 */
#include "platform/device/notification_center.h"

#include "platform/device/recorded_apps.h"
#include "platform/runtime/time.h"
#include "tests/support/data_folder_test.h"
#include "tests/support/odd_files.h"

namespace Platform::Testing {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class NotificationCenterTest : public DataFolderTest {
protected:
    static int Send(const std::string& title, TimeSpan after) {
        Notifications().RegisterChannel({.id = "default"});
        return Notifications().Send({title, "text", Time::LocalNow() + after}, "default");
    }

    static const std::vector<std::string>& Shown() { return Engine::Instance<RecordedApps>().notifications; }
};

TEST_F(NotificationCenterTest, ShownOnceInOrderOfLocalTimeUnlessCancelled) {
    Clock().SetUtcOffset(3h);
    Send("later", 2h);
    Send("sooner", 1h);
    Send("far", 3h);
    Notifications().Cancel(Send("cancelled", 1h));
    EXPECT_THROW(Notifications().Send({}, "unknown"), ArgumentError);

    Clock().Skip(2h);
    // The second frame would show a notification again if it were not dropped after the first.
    RunFrames(2);
    // Ordered by due time, not by sending. "far" is due at 3h and the clock stands at 2h.
    EXPECT_THAT(Shown(), ElementsAre("sooner: text", "later: text"));
}

TEST_F(NotificationCenterTest, ScheduleOutlastsTheProcessButWhatWasMissedIsDropped) {
    Send("missed", 1h);
    const int kept = Send("kept", 5h);
    GetEngine().SetPaused(true);
    Clock().Skip(2h);

    // The clock stands at 2h: "missed" fell due at 1h while the game was paused and must not turn
    // up late.
    Restart();
    // Numbering goes on after a restart, so a new notification cannot take the id of one still
    // waiting.
    EXPECT_GT(Send("new", 9h), kept);
    // Now 6h: "kept" is due at 5h, "new" at 2h + 9h = 11h.
    Clock().Skip(4h);
    RunFrames();
    EXPECT_THAT(Shown(), ElementsAre("kept: text"));
}

TEST_F(NotificationCenterTest, DamagedScheduleIsDropped) {
    Files::Write(Folder() / "notifications.json", R"([{"id": "x"}])");
    EXPECT_THAT(Notifications().Scheduled(), IsEmpty());
}

TEST_F(NotificationCenterTest, SpecialOrEndlessScheduleIsDroppedAtOnceAndReplaced) {
    const std::filesystem::path file = Folder() / "notifications.json";
    for (const auto& [name, kind] : OddFileCases()) {
        if (kind == OddFile::Folder)
            continue;  // A folder is not replaced by a file: the schedule then lives in memory.
        MakeOddFile(file, kind);
        Restart();
        EXPECT_THAT(Notifications().Scheduled(), IsEmpty()) << name;
        Send("kept", 1h);
        GetEngine().SetPaused(true);
        // The second restart reads back what was saved, which shows that a usable file has taken
        // the odd one's place.
        Restart();
        EXPECT_THAT(Notifications().Scheduled(), SizeIs(1)) << name;
    }
}

}  // namespace
}  // namespace Platform::Testing
