/*
 * Fixes the JSON text in which prices, rewards, view filters and bank items are stored. Each case
 * goes through ExpectForm, which writes a value inside a list of its base type, compares the text,
 * then reads that text and writes it again. The settings come from the database configuration, so
 * a renamed class or member, or a changed member order, breaks a comparison here just as it would
 * change stored tables.
 */
#include "framework/client/bank/bank_item_definition.h"
#include "framework/client/bank/filters/condition_view_filters.h"
#include "framework/client/bank/filters/timed_view_filters.h"
#include "framework/core/json/json_serializer.h"
#include "framework/db/storage/json_db_collection.h"
#include "tests/framework/economy/economy_test.h"

namespace Quorvel::EconomyTesting {
namespace {

class OfferTableTest : public EconomyTest {
protected:
    // The database settings with one change: without line breaks and indents the expected text can
    // be written as one string.
    OfferTableTest() { settings.formatting = JsonFormatting::Compact; }

    /// The value must be written with that tag and those members, and be read from them.
    template <class Base>
    void ExpectForm(std::shared_ptr<Base> value, std::string_view name, std::string_view members = {}) {
        using List = std::vector<std::shared_ptr<Base>>;
        // The list's element type is the base class, which is why a type tag is needed. With the
        // name Price.FreePrice and no members, the object holds its tag alone. Otherwise a comma
        // joins the members to it. The doubled braces are the format string's way to write single
        // ones.
        const std::string text =
            fmt::format(R"([{{"$type":"Quorvel.Client.Finance.Definitions.{}, Quorvel.Client"{}{}}}])", name,
                        members.empty() ? "" : ",", members);
        EXPECT_EQ(JsonSerializer::Serialize(List{value}, settings), text);
        // Compares text and not objects, so the classes need no equality. A member that was not
        // read back would be missing from the second text.
        EXPECT_EQ(JsonSerializer::Serialize(JsonSerializer::Deserialize<List>(text, settings).value(), settings), text);
    }

    JsonSettings settings = JsonDbConfig::Settings();
};

TEST_F(OfferTableTest, EveryKindHasItsStoredForm) {
    ExpectForm<IPrice>(Shared(FreePrice()), "Price.FreePrice");
    // The half in 1.5 has an exact binary form and would be lost if the amount were stored as a
    // whole number.
    ExpectForm<IPrice>(Shared(SoftCurrencyPrice(1.5)), "Price.SoftCurrencyPrice", R"("amount":1.5)");
    ExpectForm<IPrice>(Shared(HardCurrencyPrice(1.5)), "Price.HardCurrencyPrice", R"("amount":1.5)");
    ExpectForm<IPrice>(Shared(GameResourcePrice(milk, 1.5)), "Price.GameResourcePrice", R"("id":"Milk","amount":1.5)");
    ExpectForm<IPrice>(Shared(RewardedVideoPrice("p")), "Price.RewardedVideoPrice", R"("placementId":"p")");

    // Members stand in a fixed order that differs by class: here the ids come before the amount,
    // while GameResourceReward puts them after it.
    ExpectForm<IReward>(Shared(SoftCurrencyReward(1.5, "v", "a")), "Reward.SoftCurrencyReward",
                        R"("viewId":"v","analyticsId":"a","amount":1.5)");
    // Ids that are not set are left out of the text.
    ExpectForm<IReward>(Shared(HardCurrencyReward(1.5)), "Reward.HardCurrencyReward", R"("amount":1.5)");
    ExpectForm<IReward>(Shared(GameResourceReward(milk, 1.5, "v", "a")), "Reward.GameResourceReward",
                        R"("id":"Milk","amount":1.5,"viewId":"v","analyticsId":"a")");
    // An empty list is still written, unlike an id that is not set.
    ExpectForm<IReward>(Shared(PackReward({}, "v", "a")), "Reward.PackReward",
                        R"("viewId":"v","analyticsId":"a","rewards":[])");

    ExpectForm<IViewFilter>(Shared(AlwaysDisplayViewFilter()), "ViewFilters.AlwaysDisplayViewFilter");
    ExpectForm<IViewFilter>(Shared(HideInBankViewFilter()), "ViewFilters.HideInBankViewFilter");
    ExpectForm<IViewFilter>(Shared(OneTimePurchaseViewFilter()), "ViewFilters.OneTimePurchaseViewFilter");
    ExpectForm<IViewFilter>(Shared(NextDayTimeoutViewFilter()), "ViewFilters.NextDayTimeoutViewFilter");
    ExpectForm<IViewFilter>(Shared(IfNotPurchasedViewFilter(DbEntityId("1"))), "ViewFilters.IfNotPurchasedViewFilter",
                            R"("item":"1")");
    ExpectForm<IViewFilter>(Shared(OnlyWhenEnabledViewFilter("t")), "ViewFilters.OnlyWhenEnabledViewFilter",
                            R"("tag":"t")");
    ExpectForm<IViewFilter>(Shared(LimitedTimeOfferViewFilter(1.5)), "ViewFilters.LimitedTimeOfferViewFilter",
                            R"("durationSec":1.5)");
    ExpectForm<IViewFilter>(Shared(TimeoutAfterBuyViewFilter(1.5)), "ViewFilters.TimeoutAfterBuyViewFilter",
                            R"("durationSec":1.5)");

    // The two null arguments leave no member behind. The empty filter list does not stay empty:
    // the item is written with AlwaysDisplayViewFilter, so the stored form names its filter
    // outright.
    ExpectForm<IDbEntity>(
        Shared(BankItemDefinition(DbEntityId("1"), BankCategory("c"), nullptr, nullptr, {}, "v", "t", "d")),
        "BankItemDefinition",
        R"("id":"1","viewFilters":[{"$type":"Quorvel.Client.Finance.Definitions.ViewFilters.AlwaysDisplayViewFilter, )"
        R"(Quorvel.Client"}],"viewId":"v","categoryId":"c","titleTerm":"t","description":"d")");
}

}  // namespace
}  // namespace Quorvel::EconomyTesting
