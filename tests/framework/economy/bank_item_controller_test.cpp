/*
 * Drives the bank through its public calls: Offer makes a definition, Stock loads definitions into
 * the configs, Listed shows what players would see, and Buy spends soft currency for hard. State
 * reports whether an offer can be bought and how long is left on its timer. View filters decide
 * both, using stored purchase times and a clock the tests move by hand. Listing is not a pure
 * read, since it starts the timer of a limited offer.
 */
#include "framework/client/bank/bank_item_controller.h"

#include <limits>

#include "framework/client/bank/filters/condition_view_filters.h"
#include "framework/client/bank/filters/timed_view_filters.h"
#include "framework/client/core/core_model.h"
#include "framework/db/game_configs.h"
#include "framework/db/storage/memory_ctx_builder.h"
#include "framework/ui/screens/i_screen_manager.h"
#include "tests/framework/economy/economy_test.h"

namespace Quorvel::EconomyTesting {
namespace {

using namespace std::chrono_literals;

/// 5 of the hard currency for 10 of the soft.
template <class... Filters>
BankItemDefinition Offer(const char* id, Filters... filters) {
    BankItemDefinition offer;
    offer.id = DbEntityId(id);
    offer.viewFilters = {Shared(filters)...};
    offer.price = Shared(SoftCurrencyPrice(10));
    offer.reward = Shared(HardCurrencyReward(5));
    return offer;
}

class BankTest : public EconomyTest {
protected:
    BankTest() { model.SetSoft(100); }

    void Stock(std::vector<BankItemDefinition> offers) {
        // The new tables are assigned to the very builder that configs was created with, so the
        // next load picks them up.
        builder = MemoryCtxBuilder({DbCollection::Of(std::move(offers))});
        configs.LoadDataAsync(nullptr, {}).Result();
    }

    std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        for (const BankItemDefinition* offer : bank.GetVisibleItems()) ids.push_back(offer->id.ToString());
        return ids;
    }

    void Buy(const BankItemDefinition& offer) { bank.BuyItemAsync(offer, PurchaseOptions::None).Result(); }

    /// Whether it can be bought, and the remaining seconds.
    std::pair<bool, float> State(const BankItemDefinition& offer) {
        // Starts at a value no test expects, which shows that CanPurchase writes the remaining
        // time even when it is zero.
        float remainSec = -1;
        const bool canPurchase = bank.CanPurchase(offer, remainSec);
        EXPECT_EQ(bank.CanPurchase(offer), canPurchase);
        return {canPurchase, remainSec};
    }

    // The order matters: builder feeds configs, and configs feeds bank, so each must be
    // constructed before the next.
    MemoryCtxBuilder builder{{}};
    GameConfigs configs{builder};
    ICoreModel& core = project.Resolve<ICoreModel>();
    BankItemController bank{project.Resolve<ITimeCheatPrevention>(), configs, finance, model, core,
                            project.Resolve<IScreenManager>()};
};

TEST_F(BankTest, ConditionsDecideWhatIsListedInTableOrder) {
    BankItemDefinition odd = Offer("odd");
    // A null filter is ignored, leaving the offer visible and for sale.
    odd.viewFilters = {nullptr};
    const auto hidden = Offer("hidden", HideInBankViewFilter());
    const auto once = Offer("once", AlwaysDisplayViewFilter(), OneTimePurchaseViewFilter());
    const auto tagged = Offer("tagged", OnlyWhenEnabledViewFilter("Daily"));
    Stock({tagged, odd, hidden, once, Offer("rival", IfNotPurchasedViewFilter(hidden.id))});
    EXPECT_THAT(Listed(), ElementsAre("odd", "once", "rival"));
    EXPECT_THAT(State(odd), Pair(true, 0));
    EXPECT_THAT(State(tagged), Pair(false, 0));

    core.EnableTag(ProgressTag("Daily"), true);
    // A hidden offer is not listed but can still be bought. Doing so removes rival, whose filter
    // watches that id, while the tag brings in tagged at its place in the table.
    Buy(hidden);
    EXPECT_THAT(Listed(), ElementsAre("tagged", "odd", "once"));
    Buy(once);
    // AlwaysDisplay does not override the one-time filter: once is gone after its purchase.
    EXPECT_THAT(Listed(), ElementsAre("tagged", "odd"));
}

TEST_F(BankTest, LimitedOfferRunsFromItsFirstListing) {
    const auto limited = Offer("limited", LimitedTimeOfferViewFilter(3600));
    Stock({Offer("first"), limited});
    // Only the first offer is taken from the listing, so limited is never reached and its hour
    // does not begin. CanView does not start it either, as the full 3600 seconds after two days
    // show.
    EXPECT_EQ((*bank.GetVisibleItems().begin())->id, "first");
    EXPECT_TRUE(bank.CanView(limited));
    Clock().Skip(48h);
    EXPECT_THAT(State(limited), Pair(true, 3600)) << "it has not been handed out yet";

    // Called for its effect: walking the whole list hands out limited and starts its timer. After
    // 3599 seconds one is left, and at exactly 3600 the offer is over.
    Listed();
    Clock().Skip(3599s);
    EXPECT_THAT(Listed(), Contains("limited"));
    EXPECT_THAT(State(limited), Pair(true, 1));
    Clock().Skip(1s);
    EXPECT_THAT(Listed(), ElementsAre("first"));
    EXPECT_THAT(State(limited), Pair(false, 0));
}

TEST_F(BankTest, CoolDownCountsWholeMillisecondsFromThePurchase) {
    // 60.0004 seconds is 60000.4 milliseconds, cut to 60000. With the fraction kept, the offer
    // would still be closed when exactly 60 seconds have passed. It stays visible while it cools
    // down.
    const auto offer = Offer("cool", TimeoutAfterBuyViewFilter(60.0004f));
    EXPECT_THAT(State(offer), Pair(true, 0));
    Buy(offer);
    Clock().Skip(45s);
    EXPECT_TRUE(bank.CanView(offer));
    EXPECT_THAT(State(offer), Pair(false, 15));
    Clock().Skip(15s);
    EXPECT_THAT(State(offer), Pair(true, 0));
}

TEST_F(BankTest, DailyOfferReturnsAtUtcMidnight) {
    const auto daily = Offer("daily", NextDayTimeoutViewFilter());
    // With this offset the local time is already 02:59 on the next day, so a wait counted to local
    // midnight would not be 60 seconds. Buying again exactly at UTC midnight gives the full day of
    // 86,400.
    Clock().SetUtcOffset(3h);
    Clock().SetUtc(*DateTime::Parse("2030-12-31T23:59:00"));
    Buy(daily);
    EXPECT_THAT(State(daily), Pair(false, 60));
    Clock().Skip(1min);
    EXPECT_THAT(State(daily), Pair(true, 0));
    Buy(daily);
    EXPECT_THAT(State(daily), Pair(false, 86'400));
}

TEST_F(BankTest, RemainingTimeIsTheLastTimersWhicheverRefuses) {
    const auto offer =
        Offer("both", LimitedTimeOfferViewFilter(10), TimeoutAfterBuyViewFilter(60), AlwaysDisplayViewFilter());
    Stock({offer});
    Listed();
    Buy(offer);
    Clock().Skip(20s);
    // After 20 seconds the limited offer has run out and the cool-down has 60 - 20 = 40 left. The
    // later timer sets the reported time, and AlwaysDisplay, which has none, does not reset it.
    EXPECT_THAT(State(offer), Pair(false, 40));
}

TEST_F(BankTest, ExtremeStoredTimesDoNotWrapRound) {
    for (const auto& offer : {Offer("a", TimeoutAfterBuyViewFilter(1e30f)), Offer("b", NextDayTimeoutViewFilter())}) {
        // Adding a wait to the largest stored time would overflow, and 1e30 seconds does not fit
        // in 64-bit milliseconds either. The purchase must still count as recent, and the smallest
        // stored time as long past.
        model.ReportPurchased(offer.id, std::numeric_limits<int64_t>::max());
        EXPECT_THAT(State(offer), Pair(false, Gt(0)));
        model.ReportPurchased(offer.id, std::numeric_limits<int64_t>::min());
        EXPECT_THAT(State(offer), Pair(true, 0));
    }
}

TEST_F(BankTest, PurchasePaysGrantsRecordsAndTellsInThatOrderAndOnlyOnce) {
    const auto offer = Offer("1001", OneTimePurchaseViewFilter());
    Listen(soft);
    Listen(hard);
    // Drops whatever subscribing may have reported, so that heard holds just the effects of the
    // purchase.
    heard.clear();
    bank.ItemPurchased.Subscribe(&listener, [&](const BankItemDefinition& bought) {
        // The purchase time must be stored before listeners are told, so they can already read it.
        EXPECT_EQ(model.GetLastPurchaseTime(bought.id), Clock().UtcNow().ticks);
        heard.push_back(bought.id.ToString());
    });

    Buy(offer);
    // The one-time filter refuses the second attempt before anything is paid, which is why heard
    // still has three entries.
    EXPECT_EQ(MessageOfError<CancelledError>([&] { bank.BuyItemAsync(offer, PurchaseOptions::Default).Result(); }),
              "Cannot purchase 1001 HardCurrencyReward=5");
    EXPECT_THAT(heard, ElementsAre("Soft=90", "Hard=5", "1001"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot purchase 1001 HardCurrencyReward=5"));
}

TEST_F(BankTest, FailedRewardKeepsThePaymentAndRecordsNoPurchase) {
    auto offer = Offer("broken");
    // The pack grants its first part and then meets the null. The 10 soft stay spent and the 5
    // hard stay granted, but no purchase time is stored, so filters that look at purchases still
    // see the offer as unbought.
    offer.reward = Shared(PackReward({offer.reward, nullptr}));
    bank.ItemPurchased.Subscribe(&listener, [](const auto&) { ADD_FAILURE(); });
    EXPECT_THROW(Buy(offer), ArgumentError);
    EXPECT_EQ(model.Soft(), 90);
    EXPECT_EQ(model.Hard(), 5);
    EXPECT_EQ(model.GetLastPurchaseTime(offer.id), 0);
}

}  // namespace
}  // namespace Quorvel::EconomyTesting
