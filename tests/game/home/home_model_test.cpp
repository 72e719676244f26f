#include "platform/assets/localization.h"
#include "tests/game/home/home_test.h"

namespace Purrbit::Testing {
namespace {

std::string Segment(const std::string& members) {
    return "{" + HomeTag + members + "}";
}

/// Two groups: a bed with its default and two for sale, a bowl with its default and one for sale.
HomeTables SmallRoom() {
    return {.groups = {Group("bed", "basket"), Group("bowl", "plain")},
            .items = {Item("basket", "bed", 0, false), Item("cushion", "bed", 100), Item("rocket", "bed", 300),
                      Item("plain", "bowl", 0, false), Item("fountain", "bowl", 50)}};
}

class HomeModelTest : public HomeTest {
protected:
    HomeModelTest() : HomeTest(SmallRoom()) {}
};

TEST_F(HomeModelTest, NewPlayerOwnsAndShowsEachDefaultItem) {
    Profile().Load();
    EXPECT_THAT(Records(), ElementsAre("basket:1*", "cushion:0*", "rocket:0*", "plain:1*", "fountain:0*"));
    EXPECT_THAT(Pairs(), ElementsAre("bed=basket:1", "bowl=plain:1"));
    EXPECT_EQ(Model().GetActiveItemId(DbEntityId("bowl")), DbEntityId("plain"));

    // The default item loses its new mark at the next load, because it is active.
    EXPECT_THAT(Saved(), HasSubstr(HomeTag + R"(,"itemsList":[{"id":"basket","level":1,"isNew":true},)"
                                             R"({"id":"cushion","isNew":true},)"));
    ReloadHome();
    EXPECT_THAT(Records(), ElementsAre("basket:1", "cushion:0*", "rocket:0*", "plain:1", "fountain:0*"));
    EXPECT_THAT(Saved(), HasSubstr(R"({"id":"basket","level":1},{"id":"cushion","isNew":true})"));
    EXPECT_THAT(Saved(), HasSubstr(R"("activeItemsList":[{"groupId":"bed","itemId":"basket","level":1},)"
                                   R"({"groupId":"bowl","itemId":"plain","level":1}])"));
}

TEST_F(HomeModelTest, BoughtAndChosenItemsAreFoundAgainAfterARestart) {
    Profile().Load();
    Model().UpgradeOrAddItem(DbEntityId("rocket"), 1);
    Model().SetOrAddActiveItem(DbEntityId("rocket"), 1);
    Model().SetItemWasSeen(DbEntityId("fountain"));
    Profile().Save();

    ReloadHome();
    // The basket, no longer shown, keeps the new mark that it was given.
    EXPECT_THAT(Records(), ElementsAre("basket:1*", "cushion:0*", "rocket:1", "plain:1", "fountain:0"));
    EXPECT_THAT(Pairs(), ElementsAre("bed=rocket:1", "bowl=plain:1"));
    // A record without "isNew" reads as seen, although a record made in play starts new.
    EXPECT_THAT(Saved(), HasSubstr(R"({"id":"fountain"})"));
}

TEST_F(HomeModelTest, StoredStateIsMendedAgainstTheTables) {
    struct Case {
        const char* stored;
        std::vector<std::string> records;
        std::vector<std::string> pairs;
    };
    const std::vector<Case> cases = {
        // An item that has gone loses its record; the others keep their order, the rest are appended.
        {R"("itemsList":[{"id":"sofa","level":1},{"id":"rocket","level":1}])",
         {"rocket:1", "basket:1*", "cushion:0*", "plain:1*", "fountain:0*"},
         {"bed=basket:1", "bowl=plain:1"}},
        // A group that has gone loses its pair.
        {R"("activeItemsList":[{"groupId":"wall","itemId":"clock","level":1}])",
         {"basket:1*", "cushion:0*", "rocket:0*", "plain:1*", "fountain:0*"},
         {"bed=basket:1", "bowl=plain:1"}},
        // A pair above what the player owns is lowered to the item's level, and the item is marked seen.
        {R"("itemsList":[{"id":"cushion","isNew":true}],"activeItemsList":[{"groupId":"bed","itemId":"cushion","level":1}])",
         {"cushion:0", "basket:0*", "rocket:0*", "plain:1*", "fountain:0*"},
         {"bed=cushion:0", "bowl=plain:1"}},
        // A pair naming an item that has gone, or that now belongs to another group, gives way to the default item.
        {R"("activeItemsList":[{"groupId":"bed","itemId":"sofa","level":1},{"groupId":"bowl","itemId":"rocket","level":1}])",
         {"basket:1*", "cushion:0*", "rocket:0*", "plain:1*", "fountain:0*"},
         {"bed=basket:1", "bowl=plain:1"}},
    };
    for (const Case& test : cases) {
        LoadHomeSegment(Segment("," + std::string(test.stored)));
        EXPECT_THAT(Records(), ElementsAreArray(test.records)) << test.stored;
        EXPECT_THAT(Pairs(), ElementsAreArray(test.pairs)) << test.stored;
    }
}

TEST_F(HomeModelTest, LevelsAreNeverLoweredAndUnknownIdsAreAnswered) {
    Profile().Load();
    Model().UpgradeOrAddItem(DbEntityId("basket"), 0);
    EXPECT_EQ(Model().GetMaxLevel(DbEntityId("basket")), 1);
    Model().UpgradeOrAddItem(DbEntityId("extra"), 1);
    EXPECT_EQ(Records().back(), "extra:1*");

    EXPECT_EQ(Model().GetMaxLevel(DbEntityId("sofa")), -1);
    EXPECT_EQ(Model().GetItem(DbEntityId("sofa")), nullptr);
    EXPECT_TRUE(Model().GetActiveItemId(DbEntityId("wall")).IsEmpty());

    Model().SetOrAddActiveItem(DbEntityId("sofa"), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no item with ID:sofa")));
    EXPECT_THAT(Pairs(), ElementsAre("bed=basket:1", "bowl=plain:1"));
}

class GameHomeTablesTest : public HomeTest {};

TEST_F(GameHomeTablesTest, EveryGroupHasItsDefaultAndItemsForSaleAndEveryTitleIsATerm) {
    const auto groups = Configs().All<ItemGroupDefinition>();
    ASSERT_FALSE(groups.IsEmpty());
    for (const ItemGroupDefinition& group : groups) {
        EXPECT_TRUE(Localization::HasTerm(group.titleTerm)) << group.ToString() << " " << group.titleTerm;
        const RoomItemDefinition& fallback = Configs().Get<RoomItemDefinition>(group.defaultItemId);
        EXPECT_EQ(fallback.groupId, group.id) << group.ToString();
        EXPECT_FALSE(fallback.purchasable) << group.ToString();
        EXPECT_TRUE(std::ranges::any_of(group.items, &RoomItemDefinition::purchasable)) << group.ToString();
        for (const RoomItemDefinition* item : group.items) {
            EXPECT_EQ(item->groupId, group.id) << group.ToString();
            EXPECT_FALSE(item->Icon().empty()) << item->id.ToString();
            ASSERT_NE(item->Price(), nullptr) << item->id.ToString();
            EXPECT_TRUE(Localization::HasTerm(item->titleTerm)) << item->id.ToString() << " " << item->titleTerm;
            EXPECT_TRUE(std::ranges::all_of(item->levels, [](const auto& level) { return level.level >= 1; }));
        }
    }
}

}  // namespace
}  // namespace Purrbit::Testing
