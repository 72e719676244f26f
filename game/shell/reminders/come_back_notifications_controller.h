// Invites the player back with local notifications, which last from going to the background until coming back.
#pragma once

#include <string>
#include <vector>

#include "framework/client/startup/application_pause_handler.h"
#include "framework/engine/notifications/native_notifications_service.h"
#include "game/shell/purrbit.h"
#include "platform/container/contracts.h"

namespace Quorvel {
class IBankItemController;
class IGameConfigs;
}  // namespace Quorvel

namespace Purrbit {

// Two ways of cancelling work together here. Within a run, the remembered ids are cancelled one by
// one on each pause event. They are held only in memory, so after a restart `Initialize` clears
// all notifications instead.
class ComeBackNotificationsController final : public IApplicationPauseHandler, public IInitializable {
public:
    using Interfaces = InterfaceList<IApplicationPauseHandler>;

    // These are localization keys and not the texts themselves; `Schedule` translates them. The
    // number in a key is the hours after leaving, so a changed delay in `SetComeBackNotifications`
    // calls for another key.
    static constexpr std::string_view TitleTerm4 = "PushNotification/ComeBack4/Title";
    static constexpr std::string_view BodyTerm4 = "PushNotification/ComeBack4/Body";
    static constexpr std::string_view TitleTerm8 = "PushNotification/ComeBack8/Title";
    static constexpr std::string_view BodyTerm8 = "PushNotification/ComeBack8/Body";
    static constexpr std::string_view TitleTerm12 = "PushNotification/ComeBack12/Title";
    static constexpr std::string_view BodyTerm12 = "PushNotification/ComeBack12/Body";
    static constexpr std::string_view TitleTermDailyBonus = "PushNotification/DailyBonus/Title";
    static constexpr std::string_view BodyTermDailyBonus = "PushNotification/DailyBonus/Body";

    // The three services are kept by reference and must outlive the controller.
    ComeBackNotificationsController(INativeNotificationsService& notificationController,
                                    IBankItemController& bankItemController, IGameConfigs& gameConfigs)
        : _notificationController(notificationController),
          _bankItemController(bankItemController),
          _gameConfigs(gameConfigs) {}

    /// Cancels what earlier runs have scheduled.
    void Initialize() override { _notificationController.CancelAllNotifications(); }
    // Cancels the remembered reminders in both directions, and schedules new ones only when
    // `paused` is true.
    void OnApplicationPaused(bool paused) override;

    /// Schedules the reminders, without cancelling any.
    void SetNotifications();

private:
    void SetComeBackNotifications();
    // Sets one reminder at most, and none if the bonus returns within 10 seconds.
    void SetDailyBonusNotification();
    /// `localTime` is the device's.
    void Schedule(NotificationChannelId channel, DateTime localTime, std::string_view titleTerm,
                  std::string_view bodyTerm);

    INativeNotificationsService& _notificationController;
    IBankItemController& _bankItemController;
    IGameConfigs& _gameConfigs;
    // Ids of the reminders scheduled since the last pause event. An id that is not kept here can
    // no longer be cancelled singly.
    std::vector<std::string> _notificationIds;
};

}  // namespace Purrbit
