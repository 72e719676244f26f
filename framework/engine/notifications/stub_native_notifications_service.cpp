/*
 * Logs each request to schedule or cancel by id and keeps no record of it. Any time is accepted,
 * even a past one, and any text is accepted as an id.
 */
#include "framework/engine/notifications/stub_native_notifications_service.h"

#include "framework/core/enums/enums.h"
#include "platform/runtime/log.h"

namespace Quorvel {
namespace {

constexpr std::string_view ClassName = "StubNativeNotificationsService";

}  // namespace

std::string StubNativeNotificationsService::SetNotification(NotificationChannelId channel, DateTime time,
                                                            std::string_view title, std::string_view body) {
    Log::Info("[{0}] ScheduleNotification time: {1} title: {2} body: {3}", ClassName, time.ToString(), title, body);
    // Two requests with the same channel and title get the same id.
    return fmt::format("{0}#{1}", Enums::ToString(channel), title);
}

void StubNativeNotificationsService::CancelNotification(std::string_view id) {
    Log::Info("[{}] CancelNotification {}", ClassName, id);
}

}  // namespace Quorvel
