// Stands in for the notification service on a platform that has none: it only logs what it is asked.
#pragma once

#include "framework/engine/notifications/native_notifications_service.h"
#include "platform/container/contracts.h"

namespace Quorvel {

class StubNativeNotificationsService final : public INativeNotificationsService {
public:
    using Interfaces = InterfaceList<INativeNotificationsService>;

    /// The id is "CHANNEL#TITLE", whatever the time.
    std::string SetNotification(NotificationChannelId channel, DateTime time, std::string_view title,
                                std::string_view body) override;
    void CancelNotification(std::string_view id) override;
    void CancelAllNotifications() override {}
};

}  // namespace Quorvel
