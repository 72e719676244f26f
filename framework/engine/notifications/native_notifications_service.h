// Local notifications: reminders that the device shows at a set time. The caller keeps the ids it may want to cancel.
#pragma once

#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "framework/core/quorvel.h"
#include "platform/runtime/date_time.h"

namespace Quorvel {

BOOST_DEFINE_ENUM_CLASS(NotificationChannelId, Default, GameEvents)

class INativeNotificationsService {
public:
    virtual ~INativeNotificationsService() = default;

    /// `time` is local time. Answers the notification's id, or the empty text when nothing was scheduled.
    virtual std::string SetNotification(NotificationChannelId channel, DateTime time, std::string_view title,
                                        std::string_view body) = 0;
    virtual void CancelNotification(std::string_view id) = 0;
    virtual void CancelAllNotifications() = 0;
};

}  // namespace Quorvel
