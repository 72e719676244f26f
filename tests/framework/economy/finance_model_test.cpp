/*
 * Checks how the finance model filters changes, tells its listeners and keeps its state in a
 * profile segment. The tests change amounts through model and read the reports that Listen gathers
 * in heard. For storage, SavedMembers and LoadMembers pass the same object, seen as owner, through
 * the JSON profile format, so the expected text holds just the segment's members. Resources and
 * times follow different rules when a segment is loaded.
 */
#include "framework/client/finance/finance_model.h"

#include <cmath>

#include "framework/client/profile/json_profile_config.h"
#include "tests/framework/economy/economy_test.h"

namespace Quorvel::EconomyTesting {
namespace {

// Head and Tail enclose the member list of a profile with one segment. LoadMembers adds them and
// SavedMembers cuts them off, so both must match the written form to the character.
constexpr std::string_view Head =
    R"({"segments":[{"$type":"Quorvel.Client.Finance.Model.Storage.PlayerFinanceStorage, Quorvel.Client",)";
constexpr std::string_view Tail = "}]}";

class FinanceModelTest : public EconomyTest {
protected:
    // Checks both ends before cutting by their lengths, since the cut itself would not notice a
    // different wrapper.
    std::string SavedMembers() {
        const std::string text = ToText(json.Encode({.segments = {owner.SaveSegment()}}));
        EXPECT_THAT(text, AllOf(StartsWith(Head), EndsWith(Tail)));
        return text.substr(Head.size(), text.size() - Head.size() - Tail.size());
    }

    void LoadMembers(std::string_view members) {
        owner.LoadSegment(json.Decode(ToBytes(fmt::format("{}{}{}", Head, members, Tail))).value().segments.at(0));
    }

    const JsonProfileConfig json{{}};
    // The same object as model under its storage interface. The reference cast throws if the model
    // does not implement it.
    IPlayerProfileModel& owner = dynamic_cast<IPlayerProfileModel&>(model);
    const DbEntityId first{"1001"}, daily{"3001"};
};

TEST_F(FinanceModelTest, NegligibleAndNanChangesAreDroppedNotAccumulated) {
    model.SetSoft(10.00009);
    Listen(soft);
    model.SetSoft(10);
    model.SetSoft(NAN);
    // The five steps add up to 0.00025, above the bound. The amount stays put because each step is
    // compared with the stored value alone and its remainder is not kept.
    for (int i = 0; i < 5; ++i) model.Change(soft, 0.00005, false);
    EXPECT_EQ(model.Soft(), 10.00009);

    model.SetSoft(-1);
    EXPECT_THAT(heard, ElementsAre("Soft=10.00009", "Soft=-1"));

    // Widened to double, 0.0001f is about 0.0000999999975. That equals the bound and is dropped,
    // so a change must exceed it; the double 0.0001 just does.
    model.SetHard(0.0001f);
    EXPECT_EQ(model.Hard(), 0);
    model.SetHard(0.0001);
    EXPECT_EQ(model.Hard(), 0.0001) << "the bound is the float, which is the smaller";
}

TEST_F(FinanceModelTest, SubscribingTellsEarlierSubscribersAgain) {
    Listen(soft);
    // The last argument makes the change silent. "Soft=5" is heard only when the second
    // subscription below reports to all current listeners.
    model.Set(soft, 5, true);
    {
        // The subscription ends with this object, so the change to 6 reaches the first listener
        // alone.
        const Tracked second;
        model.AddResourceChanged(soft, &second, [&](const auto&, double) { heard.emplace_back("second"); });
    }
    model.SetSoft(6);
    finance.RemoveResourceChanged(soft, &listener);
    model.SetSoft(7);
    EXPECT_THAT(heard, ElementsAre("Soft=0", "Soft=5", "second", "Soft=6"));
}

TEST_F(FinanceModelTest, SegmentKeepsTheOrderOfFirstUse) {
    // Neither reading an unknown resource nor unsubscribing from it counts as use, so no Milk
    // entry is saved.
    model.Get(milk);
    model.RemoveResourceChanged(milk, &listener);
    EXPECT_EQ(SavedMembers(), R"("resources":[],"purchaseTime":[],"displayTime":[])");

    // Setting zero on a new resource still creates its entry. The value is left out of the text
    // because it is zero.
    model.SetSoft(0);
    model.SetHard(2.5);
    model.ReportPurchased(daily, 1);
    model.ReportPurchased(first, 2);
    // A repeated purchase overwrites the time but keeps the entry's place, while a repeated first
    // view changes nothing. The number is beyond 2^53, so it would lose its last digit if it
    // passed through a double.
    model.ReportPurchased(daily, 640'000'000'000'000'001);
    model.ReportFirstViewed(first, 4);
    model.ReportFirstViewed(first, 5);
    EXPECT_EQ(SavedMembers(), R"("resources":[{"key":"Soft"},{"key":"Hard","value":2.5}],)"
                              R"("purchaseTime":[{"key":"3001","value":640000000000000001},{"key":"1001","value":2}],)"
                              R"("displayTime":[{"key":"1001","value":4}])");
}

TEST_F(FinanceModelTest, LoadingIsSilentKeepsOtherResourcesAndReplacesTimes) {
    model.SetHard(3);
    model.ReportFirstViewed(first, 4);
    Listen(soft);
    // No displayTime is given, so the view time of 4 is forgotten, whereas Hard, also left out,
    // keeps its 3.
    LoadMembers(R"("resources":[{"key":"Soft","value":8}],"purchaseTime":[{"key":"3001","value":9}])");
    EXPECT_THAT(heard, ElementsAre("Soft=0"));
    EXPECT_EQ(model.Hard(), 3);
    EXPECT_EQ(model.GetFirstViewTime(first), 0);
    EXPECT_EQ(model.GetLastPurchaseTime(daily), 9);

    // A null segment acts like an empty one: times are cleared and amounts stay.
    owner.LoadSegment(nullptr);
    EXPECT_EQ(model.Soft(), 8);
    EXPECT_EQ(model.GetLastPurchaseTime(daily), 0);
}

TEST_F(FinanceModelTest, RepeatedIdsAndNullsDoNotStopTheLoad) {
    // For a repeated key the last value wins, null entries are skipped, and a null list reads as
    // an empty one.
    LoadMembers(R"("resources":[{"key":"Soft","value":1},null,{"key":"Soft","value":2.5}],)"
                R"("purchaseTime":[{"key":"1001","value":1},null,{"key":"1001","value":2}],"displayTime":null)");
    EXPECT_EQ(SavedMembers(),
              R"("resources":[{"key":"Soft","value":2.5}],"purchaseTime":[{"key":"1001","value":2}],"displayTime":[])");
}

TEST_F(FinanceModelTest, ManyEntriesLoadWithTheirLastValuesAndTheNextLoadForgetsThem) {
    constexpr int Count = 5'000;
    std::string resources, times;
    // Entry i has the value i + 1, so R4999 holds 5000 and id 12345, which is i = 2345, holds
    // 2346.
    for (int i = 0; i < Count; ++i) {
        resources += fmt::format(R"({{"key":"R{}","value":{}}},)", i, i + 1);
        times += fmt::format(R"({{"key":"{}","value":{}}},)", 10'000 + i, i + 1);
    }
    // Repeats, which keep the place of the first and take the last value.
    resources += R"({"key":"R0","value":7})";
    times += R"({"key":"10000","value":7})";
    LoadMembers(fmt::format(R"("resources":[{}],"purchaseTime":[{}],"displayTime":[{}])", resources, times, times));
    EXPECT_EQ(model.Get(GameResourceId("R0")), 7);
    EXPECT_EQ(model.Get(GameResourceId("R4999")), Count);
    EXPECT_EQ(model.GetLastPurchaseTime(DbEntityId("10000")), 7);
    EXPECT_EQ(model.GetFirstViewTime(DbEntityId("12345")), 2346);
    EXPECT_THAT(SavedMembers(), HasSubstr(R"("purchaseTime":[{"key":"10000","value":7},{"key":"10001","value":2},)"));

    LoadMembers(R"("purchaseTime":[{"key":"3001","value":9}])");
    EXPECT_EQ(model.GetLastPurchaseTime(DbEntityId("10000")), 0);
    // Id 10001 was second in the previous load. It now goes behind 3001, which shows that its old
    // place was forgotten along with its time.
    model.ReportPurchased(DbEntityId("10001"), 3);
    EXPECT_EQ(model.Get(GameResourceId("R1")), 2) << "resources that a segment leaves out keep their amounts";
    EXPECT_THAT(SavedMembers(), EndsWith(R"("purchaseTime":[{"key":"3001","value":9},{"key":"10001","value":3}],)"
                                         R"("displayTime":[])"));
}

}  // namespace
}  // namespace Quorvel::EconomyTesting
