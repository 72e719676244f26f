/*
 * Exercises the lookups of the enemy card table, first on small hand-built tables and then on the
 * one the game loads. The hand-built rows contain duplicates, which settles that the earliest row
 * wins and that a miss is answered rather than raised. The last test relies on that rule: if a
 * lookup leads back to the very row it was asked about, no earlier row shares its kind.
 */
#include "game/play/definitions/enemy_info_definitions.h"

#include "framework/core/enums/enums.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/scenes/objects/level_templates.h"
#include "tests/support/engine_test.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;

using EnemyInfoDefinitionsTest = EngineTest;

TEST_F(EnemyInfoDefinitionsTest, EveryLookUpTakesTheFirstRowOfAKind) {
    const Template saw("Saw", [](SceneObject&) {});
    const Template trigger("SawInfo", [](SceneObject&) {});
    EnemyInfoDefinitions table;
    // The two Saw rows differ, so an answer tells which one was read. The Bush row leaves isEnemy
    // at its default, true, so the false expected for Saw must come from the first row.
    table.enemyInfoList = {
        {.isGroundEnemy = false,
         .isEnemy = false,
         .jumpOn = true,
         .jumpFrom = true,
         .name = EnemysNames::Saw,
         .enemyTemplate = saw,
         .enemyInfo = trigger,
         .nameKey = "First"},
        {.name = EnemysNames::Saw, .nameKey = "Second"},
        {.name = EnemysNames::Bush, .nameKey = "Bush"},
    };

    ASSERT_NE(table.GetEnemyInfo(EnemysNames::Saw), nullptr);
    EXPECT_EQ(table.GetEnemyInfo(EnemysNames::Saw)->nameKey, "First");
    EXPECT_FALSE(table.GetIsGroundEnemy(EnemysNames::Saw));
    EXPECT_FALSE(table.GetIsEnemy(EnemysNames::Saw));
    EXPECT_TRUE(table.GetIsJumpOn(EnemysNames::Saw));
    EXPECT_TRUE(table.GetIsJumpFrom(EnemysNames::Saw));
    EXPECT_EQ(table.GetEnemyTemplate(EnemysNames::Saw), saw);
    EXPECT_EQ(table.GetEnemyInfoTemplate(EnemysNames::Saw), trigger);
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Saw")));

    // A kind without a row gives null, false and an empty template. False here is not the row
    // default, which is true, as Bush shows.
    EXPECT_EQ(table.GetEnemyInfo(EnemysNames::Trap), nullptr);
    EXPECT_FALSE(table.GetIsEnemy(EnemysNames::Trap));
    EXPECT_FALSE(table.GetEnemyTemplate(EnemysNames::Trap));
    EXPECT_TRUE(table.GetIsEnemy(EnemysNames::Bush));
}

TEST_F(EnemyInfoDefinitionsTest, BackgroundsAreFoundByThePlanetsIdExactly) {
    EnemyInfoDefinitions table;
    table.enemyInfoBGList = {{.id = "One", .colorText = Color::White()}, {.id = "One"}, {.id = "Dark"}};

    ASSERT_NE(table.GetBgInfo(DbEntityId("One")), nullptr);
    // Comparing addresses tells the two "One" rows apart and shows that the pointer leads into the
    // table's own list.
    EXPECT_EQ(table.GetBgInfo(DbEntityId("One")), &table.enemyInfoBGList[0]);
    EXPECT_EQ(table.GetBgInfo(DbEntityId("Dark")), &table.enemyInfoBGList[2]);
    // Differs from the stored "One" in case alone, and still misses.
    EXPECT_EQ(table.GetBgInfo(DbEntityId("one")), nullptr);
    EXPECT_EQ(table.GetBgInfo(DbEntityId("Winter ")), nullptr);
    EXPECT_EQ(table.GetBgInfo(DbEntityId()), nullptr);
}

TEST_F(EnemyInfoDefinitionsTest, TheGamesTableHasOneRowForEachKindAndEachPlanet) {
    // The card table and the planet table's levels name the level templates.
    RegisterLevelTemplates();
    const EnemyInfoDefinitions table = EnemyInfoDefinitions::Load();
    ASSERT_THAT(table.enemyInfoList, Not(IsEmpty()));
    for (const EnemyInfoDefinition& row : table.enemyInfoList) {
        // Were a kind listed twice, the later row's lookup would return the earlier row's address
        // and fail here.
        EXPECT_EQ(table.GetEnemyInfo(row.name), &row) << Enums::ToString(row.name);
        EXPECT_TRUE(row.enemyInfoImage) << Enums::ToString(row.name);
    }
    const PlanetDefinitions planets = PlanetDefinitions::Load();
    // Equal counts, together with a background found for each planet below, leave no room for a
    // spare or repeated background.
    ASSERT_EQ(table.enemyInfoBGList.size(), planets.AllPlanets().size());
    for (const PlanetDefinition& planet : planets.AllPlanets()) {
        const EnemyInfoBgDefinition* background = table.GetBgInfo(planet.id);
        ASSERT_NE(background, nullptr) << planet.id.ToString();
        EXPECT_TRUE(background->panelBG && background->enemyBG) << planet.id.ToString();
    }
}

}  // namespace
}  // namespace Purrbit::Testing
