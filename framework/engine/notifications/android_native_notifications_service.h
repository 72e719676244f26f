// Schedules notifications with the device. It owns the application's channels, moves a time in the night to the next
// morning, and refuses one that is no more than a minute away.
#pragma once

#include <map>

#include "framework/engine/notifications/native_notifications_service.h"
#include "platform/container/contracts.h"
#include "platform/device/notification_center.h"

namespace Quorvel {

class AndroidNativeNotificationsService final : public INativeNotificationsService {
public:
    using Interfaces = InterfaceList<INativeNotificationsService>;

    static constexpr const char* NotificationSmallIconTag = "icon_0";
    static constexpr const char* NotificationLargeIconTag = "icon_1";

    /// Registers the channels.
    AndroidNativeNotificationsService();

    std::string SetNotification(NotificationChannelId channel, DateTime time, std::string_view title,
                                std::string_view body) override;
    /// The empty id does nothing; any other that is not a number raises `FormatError`.
    void CancelNotification(std::string_view id) override;
    void CancelAllNotifications() override;

private:
    std::map<NotificationChannelId, NotificationChannel> _channels;
};

}  // namespace Quorvel
