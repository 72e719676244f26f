/*
 * Replaces the reminders on each pause event: those remembered are cancelled first, and new ones
 * are set only if the game is leaving. Both kinds of reminder go through `Schedule`, which
 * remembers the id for the next cancelling.
 */
#include "game/shell/reminders/come_back_notifications_controller.h"

#include "framework/client/bank/i_bank_item_controller.h"
#include "framework/db/game_configs.h"
#include "game/shell/offer_ids.h"
#include "platform/assets/localization.h"
#include "platform/runtime/time.h"

namespace Purrbit {
namespace {

using namespace std::chrono_literals;

/// A daily bonus that returns sooner than this is not worth a reminder.
constexpr float ShortestWaitSec = 10;
/// Keeps a bonus that returns at midnight on the day that midnight begins.
constexpr double MarginSec = 5;
constexpr auto DailyBonusHour = 10h;

}  // namespace

void ComeBackNotificationsController::OnApplicationPaused(bool paused) {
    // The exchange empties the member and leaves the loop the old ids, so none is cancelled twice.
    // As this also runs on leaving, two pauses in a row do not double the reminders.
    for (const std::string& id : std::exchange(_notificationIds, {})) _notificationController.CancelNotification(id);
    if (paused) SetNotifications();
}

void ComeBackNotificationsController::SetNotifications() {
    SetComeBackNotifications();
    SetDailyBonusNotification();
}

void ComeBackNotificationsController::SetComeBackNotifications() {
    // Read once, so that the three reminders share a starting point: leaving at 06:00 UTC gives
    // 10:00, 14:00 and 18:00 UTC.
    const DateTime now = Time::UtcNow();
    // Hours that really pass, also across a change of the clocks.
    Schedule(NotificationChannelId::Default, Time::ToLocal(now + 4h), TitleTerm4, BodyTerm4);
    Schedule(NotificationChannelId::Default, Time::ToLocal(now + 8h), TitleTerm8, BodyTerm8);
    Schedule(NotificationChannelId::Default, Time::ToLocal(now + 12h), TitleTerm12, BodyTerm12);
}

void ComeBackNotificationsController::SetDailyBonusNotification() {
    const auto& dailyBonus = _gameConfigs.Get<BankItemDefinition>(OfferIds::DailyBonus);
    float remainSec = 0;
    _bankItemController.CanPurchase(dailyBonus, remainSec);
    // `remainSec` starts at 0, so a bonus for which no wait is reported gets no reminder. The
    // negated test also turns away NaN.
    if (!(remainSec > ShortestWaitSec)) return;

    // If rounding put a midnight return at 23:59:59, the reminder would fall on the day before.
    // With the 5 seconds it becomes 00:00:04, and the date is right.
    const DateTime returns = Time::ToLocal(Time::UtcNow() + FromSeconds(double(remainSec) + MarginSec));
    Schedule(NotificationChannelId::GameEvents, DateTime::FromDate(returns.Calendar(), DailyBonusHour),
             TitleTermDailyBonus, BodyTermDailyBonus);
}

void ComeBackNotificationsController::Schedule(NotificationChannelId channel, DateTime localTime,
                                               std::string_view titleTerm, std::string_view bodyTerm) {
    // Translated when scheduled, so the texts are in the language that was set on leaving the
    // game.
    const std::string title = Localization::Translate(titleTerm);
    const std::string body = Localization::Translate(bodyTerm);
    _notificationIds.push_back(_notificationController.SetNotification(channel, localTime, title, body));
}

}  // namespace Purrbit
