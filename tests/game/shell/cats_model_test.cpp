/*
 * Tests the cats model by acting on it and comparing the text of the saved profile, then loads cat
 * rewards and cat levels from JSON and from sheet rows. A profile must be loaded before the model
 * is used through the fixture. Reload() builds new services and models on the same data folder, so
 * what is checked after it came from the save and not from memory. Rewards go through Finance(),
 * whose cat processor changes the model and saves the profile. The table and sheet tests leave the
 * model alone and need their types registered first.
 */
#include "framework/client/bank/bank_item_definition.h"
#include "framework/client/finance/prices/prices.h"
#include "framework/client/finance/rewards/rewards.h"
#include "framework/core/reflection/module.h"
#include "framework/core/tables/cell_readers.h"
#include "framework/core/tables/row_builders.h"
#include "framework/data_import/data_import.h"
#include "framework/data_import/import_contracts.h"
#include "framework/db/storage/json_ctx_builder.h"
#include "game/shell/cats/cat_upgrade_definitions.h"
#include "tests/game/shell/models_test.h"

namespace Purrbit::Testing {
namespace {

// Ghost has no row in SmallTable; it stands for an id that the table does not know.
const DbEntityId Marcus("Marcus"), Pearl("Pearl"), Patch("Patch"), Fang("Fang"), Ghost("Ghost");

/// Reads ids as the authoring tool does, from the column that it is given.
struct IdImporter : ICustomImporter {
    const TypeInfo& CustomType() const override { return TypeOf<DbEntityId>::Raw(); }

    Object Import(const RowPtr& row, const std::string& column, const ImportOptions&) override {
        return Object::Box(DbEntityId(RawTableRowExtensions::GetString(*row, column)));
    }
};

void DeclareIdImporter(Module& module) {
    module.Class<IdImporter>("Tool.IdImporter").Implements<ICustomImporter>();
}

/// A table with a cat in each first state.
std::vector<CatDefinition> SmallTable() {
    // The order matters: Marcus, as the first row, is the cat that a load falls back to. He is
    // Closed, so falling back must also open him. Fang is a second Closed cat, which shows that
    // opening depends on being current and not on being first.
    return {
        {.id = Marcus, .itemState = StoreItemState::Closed},
        {.id = Pearl, .itemState = StoreItemState::Visible},
        {.id = Patch, .itemState = StoreItemState::Invisible},
        {.id = Fang, .itemState = StoreItemState::Closed},
    };
}

// The type tag comes first, so `members` must be empty or begin with a comma. The closing brace
// makes a substring match fail if the model writes a further member.
std::string Segment(const std::string& members) {
    return "{" + CatsTag + members + "}";
}

class CatsModelTest : public ModelsTest {
protected:
    // The rows must not be empty, because ModelsTest takes an empty list to mean the game's own
    // table.
    CatsModelTest() : ModelsTest(SmallTable()) {}
};

TEST_F(CatsModelTest, RecordsStartInTheTablesStateAndStayLiveWhileTheListGrows) {
    Profile().Load();
    CatStorage& pearl = Cats().GetCat(Pearl);
    EXPECT_EQ(pearl.ToString(), "Pearl/Visible");
    EXPECT_EQ(Cats().GetCat(Patch).state, StoreItemState::Invisible);
    EXPECT_EQ(Cats().GetCat(Ghost).state, StoreItemState::Open) << "not in the table";
    // Forty new records make the list grow while `pearl` is still held. The checks below need that
    // reference to stay valid and to name the same record, so the records may not move in memory.
    for (int i = 0; i < 40; ++i) Cats().GetCat(DbEntityId(fmt::format("Stray{}", i)));

    Cats().ReportAdsViewed(Pearl, 1);
    EXPECT_EQ(pearl.adsViewed, 1);
    EXPECT_EQ(pearl.state, StoreItemState::Visible);
    EXPECT_EQ(&Cats().GetCat(Pearl), &pearl);
    Cats().OpenCat(Pearl);
    EXPECT_EQ(pearl.ToString(), "Pearl/Open");
}

// Records are stored in the order in which they were first asked for: Marcus by the load, then
// Patch, Pearl and Fang by the calls below. Changing the order of those calls changes the expected
// text. Patch has neither field because he is Open with no adverts viewed.
TEST_F(CatsModelTest, SegmentLeavesOutNoAdvertsAndTheOpenState) {
    Profile().Load();
    Cats().OpenCat(Patch);
    Cats().ReportAdsViewed(Pearl, 2);
    Cats().SetCatVisible(Fang);
    Cats().SetCurrentCat(Patch);
    const std::string segment =
        Segment(R"(,"catsList":[{"id":"Marcus"},{"id":"Patch"},{"id":"Pearl","adsViewed":2,"state":"Visible"},)"
                R"({"id":"Fang","state":"Visible"}],"currentCat":"Patch")");
    EXPECT_THAT(Saved(), HasSubstr(segment));

    Reload();
    EXPECT_EQ(Cats().CurrentCatDef().id, Patch);
    EXPECT_EQ(Cats().GetCat(Pearl).adsViewed, 2);
    EXPECT_EQ(Cats().GetCat(Fang).state, StoreItemState::Visible);
    // Pearl and Fang already had records, so the GetCat calls above add nothing to the list.
    EXPECT_THAT(Saved(), HasSubstr(segment)) << "reading asked for no new record";
}

TEST_F(CatsModelTest, LoadMakesTheCurrentCatATableCatAndOpensAClosedOne) {
    struct Case {
        std::string stored;
        std::string current;
        std::string records;
    };
    // With nothing stored, or with a current cat that the table lacks, the load picks Marcus. A
    // null record is dropped, and a Closed current cat becomes Open, which is why its state is
    // missing from the expected text. Pearl stays Visible: being current opens a Closed cat, not a
    // Visible one.
    const Case cases[] = {
        {"", "Marcus", R"([{"id":"Marcus"}])"},
        {R"(,"currentCat":"Nobody")", "Marcus", R"([{"id":"Marcus"}])"},
        {R"(,"catsList":[null,{"id":"Marcus","state":"Closed"}],"currentCat":"Marcus")", "Marcus",
         R"([{"id":"Marcus"}])"},
        {R"(,"currentCat":"Fang")", "Fang", R"([{"id":"Fang"}])"},
        {R"(,"catsList":[{"id":"Pearl","adsViewed":1,"state":"Visible"}],"currentCat":"Pearl")", "Pearl",
         R"([{"id":"Pearl","adsViewed":1,"state":"Visible"}])"},
    };
    for (const auto& [stored, current, records] : cases) {
        LoadSegment(Segment(stored));
        EXPECT_EQ(Cats().CurrentCat(), current) << stored;
        EXPECT_EQ(Cats().CurrentCatDef().id, current) << stored;
        // Matches the segment from its tag to its closing brace, so a leftover null or an extra
        // record would fail the case.
        EXPECT_THAT(Saved(), HasSubstr(Segment(R"(,"catsList":)" + records + R"(,"currentCat":")" + current + "\"")))
            << stored;
    }
    EXPECT_TRUE(Profile().LoadedFromSave());
}

TEST_F(CatsModelTest, CurrentCatDefinitionFollowsTheCurrentCat) {
    Profile().Load();
    EXPECT_EQ(Cats().CurrentCatDef().id, Marcus);
    Cats().SetCurrentCat(Marcus);
    Cats().SetCurrentCat(Fang);
    EXPECT_EQ(Cats().CurrentCatDef().id, Fang);
    // SetCurrentCat takes an id without a row; the error comes when the definition is asked for.
    // Choosing Pearl afterwards must work again, so the failed lookup may leave nothing behind.
    Cats().SetCurrentCat(Ghost);
    EXPECT_THROW(Cats().CurrentCatDef(), IndexError);
    Cats().SetCurrentCat(Pearl);
    EXPECT_EQ(Cats().CurrentCatDef().id, Pearl);
    EXPECT_EQ(Cats().GetCat(Pearl).state, StoreItemState::Visible) << "choosing a cat does not buy it";
}

TEST_F(CatsModelTest, AnEmptyTableCannotLoad) {
    // Built by hand because the fixture cannot be given an empty table. With no first row to fall
    // back to, both calls must throw.
    const CatDefinitions none({});
    CatsModel model(none);
    IPlayerProfileModel& asProfileModel = model;
    EXPECT_THROW(asProfileModel.LoadSegment(nullptr), IndexError);
    EXPECT_THROW(model.CurrentCatDef(), IndexError);
}

// The reported number is added to the stored one: 2147483646 + 5 would pass the greatest int,
// 2147483647, so the count must stop there and not wrap to a negative number.
TEST_F(CatsModelTest, AdvertCountsStopAtTheEndsOfInt) {
    LoadSegment(Segment(R"(,"catsList":[{"id":"Pearl","adsViewed":2147483646,"state":"Visible"}])"));
    Cats().ReportAdsViewed(Pearl, 5);
    EXPECT_EQ(Cats().GetCat(Pearl).adsViewed, std::numeric_limits<int>::max());
}

using CatRewardTest = CatsModelTest;

TEST_F(CatRewardTest, RewardOpensTheCatWithoutChoosingItAndSaves) {
    Profile().Load();
    const CatReward reward(Patch, "icon_patch", "cat_patch");
    EXPECT_EQ(reward.ToString(), "CatReward=Patch");
    EXPECT_EQ(Finance().GetLabel(reward, LabelOptions::Default), "Patch");

    // Saves are counted from log lines, and loading may have logged some already, so the checks
    // compare with this starting number.
    const int saves = SaveCount();
    Finance().ProcessAsync(reward).Result();
    EXPECT_EQ(SaveCount(), saves + 1);
    Finance().ProcessAsync(reward).Result();
    EXPECT_EQ(SaveCount(), saves + 2) << "an owned cat is saved all the same";
    Finance().ProcessAsync(CatReward(Ghost)).Result();

    Reload();
    EXPECT_EQ(Cats().CurrentCat(), Marcus);
    EXPECT_EQ(Cats().GetCat(Patch).state, StoreItemState::Open);
    EXPECT_EQ(Cats().GetCat(Ghost).state, StoreItemState::Open);
}

// The rewards are granted in turn: 25 fish, then the cat, whose grant saves the profile, then 5
// more fish. Memory holds 30, but the save was written at 25, and Reload() does not save first.
TEST_F(CatRewardTest, PackGrantsInOrderAndTheCatsGrantSavesWhatCameBefore) {
    Profile().Load();
    const PackReward pack({std::make_shared<SoftCurrencyReward>(25), std::make_shared<CatReward>(Pearl),
                           std::make_shared<SoftCurrencyReward>(5)});
    Finance().ProcessAsync(pack).Result();
    EXPECT_EQ(Fish().Soft(), 30);

    Reload();
    EXPECT_EQ(Fish().Soft(), 25) << "the last fish are stored with the next save";
    EXPECT_EQ(Cats().GetCat(Pearl).state, StoreItemState::Open);
}

TEST_F(CatRewardTest, OfferOfTheTablesCarriesACatReward) {
    const auto table = JsonCtxBuilder::LoadCollection(TextAsset{.text = R"({
        "typeName": "Quorvel.Client.Finance.Definitions.BankItemDefinition",
        "items": [{
            "$type": "Quorvel.Client.Finance.Definitions.BankItemDefinition, Quorvel.Client",
            "id": "2001",
            "reward": {"$type": "Client.Finance.Models.CatReward, GameModule",
                       "viewId": "icon_comet", "analyticsId": "cat_comet", "itemId": "Comet"}
        }]})"});
    const auto& offer = dynamic_cast<const BankItemDefinition&>(table->Find(DbEntityId("2001")));
    // The pointer cast gives null for another kind of reward, so the ASSERT below can stop the
    // test before the fields are read.
    const auto* reward = dynamic_cast<const CatReward*>(offer.reward.get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->itemId, "Comet");
    EXPECT_EQ(reward->ViewId(), "icon_comet");
    EXPECT_EQ(reward->AnalyticsId(), "cat_comet");
}

TEST_F(CatsModelTest, TableOfCatLevelsLoads) {
    // The fixture does not register the cat upgrade types, and the table names them in "$type".
    Quorvel::Types::Register("GameModule", DeclareCatUpgradeTypes);
    // The C in the key for cleanness is a Cyrillic letter, so the key differs from the field's
    // name though it looks the same. Retyping it on a Latin keyboard would change the key.
    const auto table = JsonCtxBuilder::LoadCollection(TextAsset{.text = R"({
        "typeName": "Core.Definitions.CatDefinition",
        "items": [{
            "$type": "Core.Definitions.CatDefinition, GameModule",
            "id": "Marcus", "titleTerm": "Cats/Marcus", "description": "Cats/Marcus/Info",
            "levels": [{"icon": "marcus_1", "level": 1, "maxEnergy": 3, "maxMood": 4, "maxHunger": 5, "maxСleanness": 6,
                        "prices": [{"$type": "Quorvel.Client.Finance.Definitions.Price.SoftCurrencyPrice, Quorvel.Client",
                                    "amount": 40}]}]
        }]})"});
    const auto& marcus = dynamic_cast<const Core::Definitions::CatDefinition&>(table->Find(Marcus));
    EXPECT_EQ(marcus.titleTerm, "Cats/Marcus");
    EXPECT_EQ(marcus.description, "Cats/Marcus/Info");
    ASSERT_THAT(marcus.levels, SizeIs(1));
    const Core::Definitions::CatUpgradeDefinition& level = marcus.levels[0];
    // The values all differ, so two swapped fields would show. The outer parentheses keep the
    // macro from splitting the braced list at its commas.
    EXPECT_THAT((std::vector{level.level, level.maxEnergy, level.maxMood, level.maxHunger, level.maxCleanness}),
                ElementsAre(1, 3, 4, 5, 6));
    EXPECT_EQ(level.icon, "marcus_1");
    ASSERT_THAT(level.prices, SizeIs(1));
    EXPECT_EQ(level.prices[0]->ToString(), "SoftCurrencyPrice=40");
}

TEST_F(CatsModelTest, SheetRowsBuildTheCatKindsFromTheColumnsOfTheirImportConstructors) {
    using namespace DataImportRawTableExtensions;
    using RawTableRowExtensions::MakeRow;
    Quorvel::Types::Register("GameModule", DeclareCatUpgradeTypes);
    Quorvel::Types::Register("Tool", DeclareIdImporter);

    // The keys are column names and not field names: catId fills id, nameTerm fills titleTerm and
    // descTerm fills description.
    const auto cat = LoadObject<Core::Definitions::CatDefinition>(
        MakeRow({{"catId", "Comet"}, {"nameTerm", "Cats/Comet"}, {"descTerm", "Cats/Comet/Info"}}, "Cats", 2));
    EXPECT_EQ(cat->id, "Comet");
    EXPECT_EQ(cat->titleTerm, "Cats/Comet");
    EXPECT_EQ(cat->description, "Cats/Comet/Info");

    // The price is not a cell of the row but is handed over by name in the options, and it becomes
    // the single entry of `prices`. The column maxCleaness is spelled unlike the field
    // maxCleanness that it fills.
    const auto level = LoadObject<Core::Definitions::CatUpgradeDefinition>(
        MakeRow({{"icon", "comet_1"}, {"maxEnergy", "3"}, {"maxMood", "4"}, {"maxHunger", "5"}, {"maxCleaness", "6"}},
                "Levels", 2),
        ImportOptions().WithValue("price", std::shared_ptr<IPrice>(std::make_shared<SoftCurrencyPrice>(40))));
    EXPECT_EQ(level->icon, "comet_1");
    EXPECT_THAT((std::vector{level->maxEnergy, level->maxMood, level->maxHunger, level->maxCleanness}),
                ElementsAre(3, 4, 5, 6));
    ASSERT_THAT(level->prices, SizeIs(1));
    EXPECT_EQ(level->prices[0]->ToString(), "SoftCurrencyPrice=40");

    const auto reward = LoadObject<CatReward>(
        MakeRow({{"Value", "Comet"}, {"viewId", "icon_comet"}, {"analyticsId", "cat_comet"}}, "Offers", 2));
    EXPECT_EQ(reward->itemId, "Comet");
    EXPECT_EQ(reward->ViewId(), "icon_comet");
    EXPECT_EQ(reward->AnalyticsId(), "cat_comet");

    // The enum is read from its name in the cell. 1.5 has an exact binary form, so comparing with
    // EXPECT_EQ is sound.
    const auto parameter = LoadObject<UpgradeParameterDefinition>(
        MakeRow({{"upgradePropertyName", "Mood"}, {"upgradeValue", "1.5"}}, "Parameters", 2));
    EXPECT_EQ(parameter->propertyName, UpgradePropertyName::Mood);
    EXPECT_EQ(parameter->value, 1.5);
}

}  // namespace
}  // namespace Purrbit::Testing
