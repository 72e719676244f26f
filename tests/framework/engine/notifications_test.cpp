/*
 * Drives the notification service from a container and compares its answers with what the device's
 * notification centre holds. A refused time gives an empty id and schedules nothing; an accepted
 * one gives the device id as text, though the hour may have moved.
 */
#include "framework/engine/notifications/notifications_module.h"
#include "framework/engine/notifications/stub_native_notifications_service.h"
#include "platform/device/notification_center.h"
#include "tests/support/engine_test.h"

namespace Quorvel {
namespace {

using namespace ::testing;

struct NotificationsTest : Testing::EngineTest {
    Container container;
    // Resolved from the container, which must therefore be declared first.
    INativeNotificationsService& service =
        NotificationsModuleExtensions::InstallNotificationsModule(container).Resolve<INativeNotificationsService>();

    std::string Set(const char* localTime) {
        return service.SetNotification(NotificationChannelId::GameEvents, *DateTime::Parse(localTime), "Daily", "Fish");
    }
};

TEST_F(NotificationsTest, NightMovesToTheMorningAndTheNextMinuteIsRefused) {
    // It is 15:00 on the first, local time.
    Clock().SetUtcOffset(std::chrono::hours(3));
    // A time exactly one minute ahead is refused, one second more is accepted. From 23:00 until
    // just before 08:00 a time moves to the next 09:00, even into another month. 03:00 on the
    // first has already passed, and so has that day's 09:00.
    const std::pair<const char*, std::string> cases[] = {
        {"2030-01-01T15:01:00", ""},
        {"2030-01-01T15:01:01", "2030-01-01T15:01:01"},
        {"2030-01-01T22:59:59", "2030-01-01T22:59:59"},
        {"2030-01-31T23:00:00", "2030-02-01T09:00:00"},
        {"2030-01-02T07:59:59", "2030-01-02T09:00:00"},
        {"2030-01-02T08:00:00", "2030-01-02T08:00:00"},
        {"2030-01-01T03:00:00", ""},
    };
    for (const auto& [asked, expected] : cases) {
        // Emptying the schedule first means that front() can only be the notification asked for in
        // this case.
        service.CancelAllNotifications();
        EXPECT_EQ(Set(asked).empty(), expected.empty()) << asked;
        const auto& scheduled = Notifications().Scheduled();
        EXPECT_EQ(scheduled.empty() ? "" : scheduled.front().fireTime.ToString(), expected) << asked;
    }
}

TEST_F(NotificationsTest, IdCancelsOnlyItsOwnNotification) {
    const std::string first = Set("2030-01-02T12:00:00");
    const std::string second = Set("2030-01-03T12:00:00");
    service.CancelNotification(first);
    // The empty id that a refusal returns is ignored here, while text that is not a number throws.
    service.CancelNotification("");
    EXPECT_THROW(service.CancelNotification("x"), FormatError);

    ASSERT_THAT(Notifications().Scheduled(), SizeIs(1));
    const ScheduledNotification& left = Notifications().Scheduled().front();
    EXPECT_THAT((std::vector{std::to_string(left.id), left.channel, left.title, left.text}),
                ElementsAre(second, "game_events", "Daily", "Fish"));
}

TEST_F(NotificationsTest, StubAcceptsAnyTimeAndSchedulesNothing) {
    // The stub builds its id from the channel and the title, and accepts even a default time.
    EXPECT_EQ(StubNativeNotificationsService().SetNotification(NotificationChannelId::GameEvents, {}, "Daily", ""),
              "GameEvents#Daily");
    EXPECT_THAT(Notifications().Scheduled(), IsEmpty());
}

}  // namespace
}  // namespace Quorvel
