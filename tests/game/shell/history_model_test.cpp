/*
 * Tests the history of level parts and viewed enemies through its calls and the exact text of its
 * saved segment. Both lists drop repeats and keep the order of first entry. Asking about a list
 * creates it, so even a read can change what is saved next.
 */
#include "game/play/definitions/enemys_names.h"
#include "tests/game/shell/models_test.h"

namespace Purrbit::Testing {
namespace {

using HistoryModelTest = ModelsTest;

std::string Segment(const std::string& members) {
    return "{" + HistoryTag + members + "}";
}

// The second One_3 and the second Saw are ignored and do not move the first: four parts added
// leave three.
TEST_F(HistoryModelTest, EachPartAndEachEnemyIsKeptOnceInTheOrderFound) {
    Profile().Load();
    for (const char* part : {"One_3", "One_1", "One_3", "Dark_2"}) History().AddToHistory(part);
    for (const EnemysNames enemy : {EnemysNames::Saw, EnemysNames::Bush, EnemysNames::Saw}) History().ViewEnemy(enemy);
    EXPECT_EQ(History().HistoryItemsCount(), 3);
    EXPECT_TRUE(History().HaveInHistory("One_1"));
    EXPECT_FALSE(History().HaveInHistory("one_1"));
    EXPECT_TRUE(History().WasEnemyViewed(EnemysNames::Bush));
    EXPECT_FALSE(History().WasEnemyViewed(EnemysNames::Trap));

    const std::string segment = Segment(R"(,"historyList":["One_3","One_1","Dark_2"],"enemyInfoList":["Saw","Bush"])");
    EXPECT_THAT(Saved(), HasSubstr(segment));
    Reload();
    EXPECT_EQ(History().HistoryItemsCount(), 3);
    EXPECT_TRUE(History().WasEnemyViewed(EnemysNames::Saw));
    EXPECT_THAT(Saved(), HasSubstr(segment));
}

// The order of the checks matters: counting creates historyList, and asking for an enemy creates
// enemyInfoList.
TEST_F(HistoryModelTest, ListsAreAbsentFromTheSegmentUntilAskedFor) {
    Profile().Load();
    EXPECT_THAT(Saved(), HasSubstr(Segment("")));
    EXPECT_EQ(History().HistoryItemsCount(), 0);
    EXPECT_THAT(Saved(), HasSubstr(Segment(R"(,"historyList":[])")));
    EXPECT_FALSE(History().WasEnemyViewed(EnemysNames::Saw));
    EXPECT_THAT(Saved(), HasSubstr(Segment(R"(,"historyList":[],"enemyInfoList":[])")));
}

TEST_F(HistoryModelTest, MissingOrNullListsReadAsEmpty) {
    for (const char* stored : {"", R"(,"historyList":null,"enemyInfoList":null)"}) {
        LoadSegment(Segment(stored));
        EXPECT_EQ(History().HistoryItemsCount(), 0) << stored;
        EXPECT_FALSE(History().WasEnemyViewed(EnemysNames::WoodStick)) << stored;
        History().AddToHistory("Winter_5");
        // The empty enemyInfoList is there because WasEnemyViewed was called above. LoadSegment
        // replaces the save each time round, so Winter_5 does not carry over.
        EXPECT_THAT(Saved(), HasSubstr(Segment(R"(,"historyList":["Winter_5"],"enemyInfoList":[])"))) << stored;
    }
}

}  // namespace
}  // namespace Purrbit::Testing
