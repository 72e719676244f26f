/*
 * Checks which notifications are scheduled when the game is paused and which are cancelled on
 * return. The fixture loads the configs and the profile, then binds the notification service and
 * the reminders in a container of its own, which Start() initializes. Pause(true) schedules and
 * Pause(false) cancels. The tests set the clock before they pause and read the results from the
 * notification center as local times.
 */
#include "framework/client/bank/i_bank_item_controller.h"
#include "framework/db/game_configs.h"
#include "framework/engine/notifications/notifications_module.h"
#include "game/shell/offer_ids.h"
#include "game/shell/reminders/come_back_notifications_controller.h"
#include "platform/assets/localization.h"
#include "platform/device/notification_center.h"
#include "tests/game/shell/models_test.h"

namespace Purrbit::Testing {
namespace {

using namespace std::chrono_literals;

DateTime At(const char* text) {
    // The text must be a valid time, because the parsed result is dereferenced unchecked.
    return *DateTime::Parse(text);
}

/// The real notification service and the game's own shop table, with the reminders bound as the core scene binds them.
class RemindersTest : public ModelsTest {
protected:
    RemindersTest() {
        // The configs have to be loaded before BuyDailyBonus() can look up its offer in them.
        Await(Project().Resolve<IGameConfigs>().LoadDataAsync(nullptr, {}));
        Profile().Load();
        NotificationsModuleExtensions::InstallNotificationsModule(_core);
        _core.Bind<ComeBackNotificationsController>().AsInterfaces();
    }

    // Runs before the base fixture is torn down, so the project container that this one was built
    // on still exists.
    ~RemindersTest() override { _core.Dispose(); }

    // Kept out of the constructor so that a test can set the clock or leave old notifications
    // behind first.
    void Start() { _core.Initialize(); }
    void Pause(bool paused) { _core.Resolve<IApplicationPauseHandler>().OnApplicationPaused(paused); }
    INativeNotificationsService& Service() { return _core.Resolve<INativeNotificationsService>(); }

    // Set the clock before calling this: the moment of purchase decides when the bonus returns.
    void BuyDailyBonus() {
        const auto& offer = Project().Resolve<IGameConfigs>().Get<BankItemDefinition>(OfferIds::DailyBonus);
        Await(Project().Resolve<IBankItemController>().BuyItemAsync(offer, PurchaseOptions::None));
    }

    /// "channel title local-time" of each scheduled notification.
    static std::vector<std::string> Scheduled() {
        std::vector<std::string> lines;
        for (const ScheduledNotification& notification : Notifications().Scheduled())
            lines.push_back(
                fmt::format("{} {} {}", notification.channel, notification.title, notification.fireTime.ToString()));
        return lines;
    }

    // Finds the bonus by its channel, as the come-back reminders use the default one. An empty
    // text means that no bonus reminder is scheduled.
    static std::string DailyBonusTime() {
        for (const ScheduledNotification& notification : Notifications().Scheduled())
            if (notification.channel == "game_events") return notification.fireTime.ToString();
        return "";
    }

private:
    Container _core{&Project()};
};

TEST_F(RemindersTest, PauseSchedulesThreeComeBacksAndTheDailyBonusInLocalTime) {
    // Local time is 12:00 at the pause, 09:00 UTC plus 3 hours. The first two reminders follow 4
    // and 8 hours later; the third would come after 12 hours and moves to 09:00.
    Clock().SetUtcOffset(3h);
    Clock().SetUtc(At("2030-01-01T09:00:00"));
    Start();
    BuyDailyBonus();
    Pause(true);
    EXPECT_THAT(Scheduled(),
                ElementsAre("default Your cat is waiting 2030-01-01T16:00:00",
                            "default Fish are everywhere 2030-01-01T20:00:00", "default Meow? 2030-01-02T09:00:00",
                            "game_events Daily bonus 2030-01-02T10:00:00"))
        << "the third falls at midnight and waits for the morning; the bonus returns at 03:00";
    EXPECT_EQ(Notifications().Scheduled().front().text,
              Localization::Translate(ComeBackNotificationsController::BodyTerm4));

    Pause(false);
    // Texts are translated when a pause schedules them, so the new language shows after the next
    // pause.
    Localization::SetCurrentLanguage("Russian");
    Pause(true);
    ASSERT_THAT(Notifications().Scheduled(), SizeIs(4));
    EXPECT_EQ(Notifications().Scheduled().back().title, "Ежедневный бонус");
}

TEST_F(RemindersTest, ReturningCancelsOnlyTheRemindersOfThisAbsence) {
    Clock().SetUtc(At("2030-01-01T10:00:00"));
    Service().SetNotification(NotificationChannelId::Default, At("2030-01-05T12:00:00"), "Earlier run", "");
    Start();
    EXPECT_THAT(Notifications().Scheduled(), IsEmpty()) << "a start clears what earlier runs left";

    // Set after the start and not by the reminders, so it must survive both returns. With it and
    // three come-backs the count below is 4, as no bonus was bought.
    Service().SetNotification(NotificationChannelId::Default, At("2030-01-05T12:00:00"), "Another feature", "");
    for (int absence = 0; absence < 2; ++absence) {
        Pause(true);
        Pause(true);
        EXPECT_THAT(Scheduled(), SizeIs(4)) << "the second pause replaced the first one's reminders";
        Pause(false);
        EXPECT_THAT(Scheduled(), ElementsAre("default Another feature 2030-01-05T12:00:00"));
    }
}

TEST_F(RemindersTest, DailyBonusIsRemindedAtTenOnTheDayItReturns) {
    // The cases share one profile, so their order matters. The one without a purchase, where
    // bought is null, comes first, and each later purchase falls on a later UTC day, when the
    // bonus has returned.
    struct Case {
        TimeSpan offset;
        const char* bought;
        const char* now;
        std::string expected;
    };
    // The bonus returns at UTC midnight.
    const Case cases[] = {
        {0h, nullptr, "2030-01-01T12:00:00", ""},
        {0h, "2030-01-01T23:59:00", "2030-01-01T23:59:50", ""},
        {0h, "2030-01-02T23:59:00", "2030-01-02T23:59:49", "2030-01-03T10:00:00"},
        {30min, "2030-01-04T15:00:00", "2030-01-04T15:00:00", "2030-01-05T10:00:00"},
        // At 11:00 local time, so ten o'clock of that day has passed.
        {11h, "2030-01-05T23:30:00", "2030-01-05T23:30:00", ""},
        // At 19:00 local time: ten o'clock of the day of the return, whatever its hour.
        {-5h, "2030-01-07T10:00:00", "2030-01-07T12:00:00", "2030-01-07T10:00:00"},
    };
    Start();
    // A return 10 seconds after the pause (23:59:50) gives no reminder, while one 11 seconds after
    // it (23:59:49) does. In the last case the pause is at 07:00 local time, so ten o'clock is
    // still ahead.
    for (const auto& [offset, bought, now, expected] : cases) {
        Clock().SetUtcOffset(offset);
        if (bought) {
            Clock().SetUtc(At(bought));
            BuyDailyBonus();
        }
        Clock().SetUtc(At(now));
        Pause(true);
        EXPECT_EQ(DailyBonusTime(), expected) << now << " " << offset.count();
        // Cancels this case's reminders, so the next case cannot find them.
        Pause(false);
    }
}

}  // namespace
}  // namespace Purrbit::Testing
