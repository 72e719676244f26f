/*
 * Schedules and cancels notifications through the device's notification center. The constructor
 * fills and registers the channel table, which stays unchanged afterwards and from which
 * scheduling takes the channel's text id. Ids travel as decimal text: scheduling writes the number
 * it was given, and cancelling parses it back.
 */
#include "framework/engine/notifications/android_native_notifications_service.h"

#include "framework/core/text/numbers.h"
#include "framework/engine/notifications/date_time_extension.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/log.h"
#include "platform/runtime/time.h"

namespace Quorvel {
namespace {

constexpr std::string_view ClassName = "AndroidNativeNotificationsService";
constexpr int DefaultImportance = 3;
constexpr std::chrono::minutes ShortestNotice(1);

}  // namespace

AndroidNativeNotificationsService::AndroidNativeNotificationsService()
    : _channels{
          {NotificationChannelId::Default, {"default", "Generic Channel", "Generic notifications", DefaultImportance}},
          {NotificationChannelId::GameEvents,
           {"game_events", "Game Events", "Game events notifications", DefaultImportance}},
      } {
    for (const auto& [id, channel] : _channels) Notifications().RegisterChannel(channel);
}

std::string AndroidNativeNotificationsService::SetNotification(NotificationChannelId channel, DateTime time,
                                                               std::string_view title, std::string_view body) {
    // The move comes before the check on notice, so a night time that has passed can still be
    // scheduled: at 07:30, a request for 07:20 becomes 09:00 the same day.
    if (DateTimeExtension::IsNight(time)) time = DateTimeExtension::ToMorningTime(time);
    // Exactly one minute ahead is still too soon. This return comes before the channel lookup, so
    // an unknown channel raises an error only for a time that would be scheduled.
    if (time <= Time::LocalNow() + ShortestNotice) return "";

    const auto found = _channels.find(channel);
    if (found == _channels.end())
        throw IndexError(fmt::format("There is no notification channel {}.", static_cast<int>(channel)));

    const Notification notification{.title = std::string(title),
                                    .text = std::string(body),
                                    .fireTime = time,
                                    .smallIcon = NotificationSmallIconTag,
                                    .largeIcon = NotificationLargeIconTag};
    const int id = Notifications().Send(notification, found->second.id);
    Log::Info("[{0}] ScheduleNotification time: {1} title: {2} id: {3}", ClassName, time.ToString(), title, id);
    return std::to_string(id);
}

void AndroidNativeNotificationsService::CancelNotification(std::string_view id) {
    // SetNotification answers the empty id when it schedules nothing, so callers may pass its
    // result here unchecked.
    if (id.empty()) return;
    Log::Info("[{}] CancelNotification id: {}", ClassName, id);
    const auto number = Numbers::TryParse<int>(id);
    // The ids that StubNativeNotificationsService makes, with their '#', end here too.
    if (!number) throw FormatError(fmt::format("'{}' is not the id of a notification.", id));
    Notifications().Cancel(*number);
}

void AndroidNativeNotificationsService::CancelAllNotifications() {
    Notifications().CancelAll();
}

}  // namespace Quorvel
