/*
 * Checks how the home tables are read from JSON, joined and tied to the game's sprites. Small
 * tables come first: one is parsed from text to show defaults and stored enum names, another is
 * built in code to show that creating the context hands items to their groups. The last test takes
 * the game's own tables and needs the asset system started before it can look up a sprite.
 */
#include "framework/assets/asset_provider.h"
#include "framework/core/json/json_serializer.h"
#include "framework/db/db_context.h"
#include "framework/db/storage/json_ctx_builder.h"
#include "framework/db/storage/json_db_collection.h"
#include "tests/game/home/home_test.h"

namespace Purrbit::Testing {
namespace {

using HomeDefinitionsTest = HomeTest;

// Type tag that the item rows of the JSON text below begin with.
constexpr const char* ItemTag = R"("$type":"Client.Home.Definitions.RoomItemDefinition, GameModule")";

TEST_F(HomeDefinitionsTest, RowsReadWithTheirDefaultsAndStoredNames) {
    // Doubled braces stand for single ones in the formatted text, and {0} puts the same tag into
    // both rows.
    const auto table = JsonCtxBuilder::LoadCollection(
        {"items",
         fmt::format(R"({{"typeName":"Client.Home.Definitions.RoomItemDefinition","items":[)"
                     R"({{{0},"id":"a","groupId":"g"}},)"
                     R"({{{0},"id":"b","purchasable":true,"durationType":"Passive","levels":[)"
                     R"({{"icon":"i","level":2,"parameters":[{{"propertyName":"Сleanness","value":1.5}}]}}]}}]}})",
                     ItemTag)});
    const DbTable<RoomItemDefinition> rows(*table);
    const RoomItemDefinition& plain = rows.Find(DbEntityId("a"));
    EXPECT_FALSE(plain.purchasable);
    EXPECT_EQ(plain.durationType, RoomItemUpgradeDurationType::Active);
    // A row without levels has no price and an empty icon name; asking for them does not fail.
    EXPECT_EQ(plain.Price(), nullptr);
    EXPECT_TRUE(plain.Icon().empty());

    const RoomItemDefinition& full = rows.Find(DbEntityId("b"));
    EXPECT_TRUE(full.purchasable);
    EXPECT_EQ(full.durationType, RoomItemUpgradeDurationType::Passive);
    ASSERT_EQ(full.levels.size(), 1u);
    ASSERT_EQ(full.levels[0].parameters.size(), 1u);
    EXPECT_EQ(full.levels[0].parameters[0].propertyName, UpgradePropertyName::Cleanness);

    // The fourth property keeps its Cyrillic first letter when written, and a level 0 is left out.
    UpgradeDefinition level(std::make_shared<SoftCurrencyPrice>(5), "bed");
    // Level 0 is the case under test: it equals the default, so the writer omits the key.
    level.Set(0, {{UpgradePropertyName::Cleanness, 2}});
    const std::string written = JsonSerializer::Serialize(level, JsonDbConfig::Settings());
    EXPECT_THAT(written, HasSubstr(R"("propertyName": "Сleanness")"));
    EXPECT_THAT(written, Not(HasSubstr(R"("level")")));
}

TEST_F(HomeDefinitionsTest, GroupsReceiveTheirItemsInTableOrder) {
    // The bowl names a group that has no row, and toys has no items. Neither stops the context
    // from being built.
    const DbContext db({DbCollection::Of<ItemGroupDefinition>({Group("bed", "basket"), Group("toys", "ball")}),
                        DbCollection::Of<RoomItemDefinition>(
                            {Item("rocket", "bed", 10), Item("bowl", "food"), Item("basket", "bed")})});
    const auto& bed = db.Get<ItemGroupDefinition>(DbEntityId("bed"));
    ASSERT_EQ(bed.items.size(), 2u);
    // The rocket stands first because its row does, although the bowl's row lies between it and
    // the basket.
    EXPECT_EQ(bed.items[0]->id, DbEntityId("rocket"));
    EXPECT_EQ(bed.items[1]->id, DbEntityId("basket"));
    EXPECT_TRUE(db.Get<ItemGroupDefinition>(DbEntityId("toys")).items.empty());
    EXPECT_EQ(bed.ToString(), "[bed]");
}

TEST_F(HomeDefinitionsTest, GameTablesNameSpritesOfTheAtlases) {
    // The order matters: the assets are initialized, then the sprites are preloaded, and only then
    // can GetSprite find them by name without waiting.
    Await(AssetsModuleExtensions::InitializeAssetsAsync(Project(), {}));
    Await(Project().Resolve<IAssetProvider>().PreloadSpritesAsync());
    const IAssetProvider& assets = Project().Resolve<IAssetProvider>();
    for (const ItemGroupDefinition& group : Configs().All<ItemGroupDefinition>())
        EXPECT_TRUE(assets.GetSprite(group.icon)) << group.icon;
    for (const RoomItemDefinition& item : Configs().All<RoomItemDefinition>())
        EXPECT_TRUE(assets.GetSprite(item.Icon())) << item.Icon();
    // Comes last so that errors logged while loading or looking up also fail the test, even if the
    // sprites were found.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Purrbit::Testing
