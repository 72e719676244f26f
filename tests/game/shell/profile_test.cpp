/*
 * Checks what a player without a save starts with, and that default profiles share nothing with
 * each other. The first test loads with no local file, looks at the fish, planet and cat, then
 * changes some of them, saves and reloads. The second builds two sets of segments and alters one
 * of them. The last checks that the content tables hold the planet and the open cat which the
 * defaults name.
 */
#include "framework/client/finance/player_finance_storage.h"
#include "game/play/model/run_game_storage.h"
#include "tests/game/shell/models_test.h"

namespace Purrbit::Testing {
namespace {

using ProfileTest = ModelsTest;

TEST_F(ProfileTest, NewPlayerHasNoFishAndRunsAsMarcusOnTheFirstPlanet) {
    EXPECT_FALSE(Profile().ReadLocalFile());
    Profile().Load();
    EXPECT_FALSE(Profile().LoadedFromSave());
    EXPECT_EQ(Fish().Soft(), 0);
    EXPECT_EQ(Run().CurrentPlanetDef().id, "One");
    EXPECT_EQ(Cats().CurrentCatDef().id, "Marcus");
    EXPECT_EQ(Cats().GetCat(DbEntityId("Marcus")).state, StoreItemState::Open);

    // The text lists Marcus by his id alone: his Open state, seen above, is not written out.
    const std::string saved = Saved();
    EXPECT_THAT(saved, HasSubstr("{" + CatsTag + R"(,"catsList":[{"id":"Marcus"}],"currentCat":"Marcus"})"));
    EXPECT_THAT(saved, HasSubstr(R"("currentPlanet":"One")"));

    Fish().SetSoft(12);
    Cats().OpenCat(DbEntityId("Pearl"));
    // Saving has to come before Reload(), which finds only what was stored. Opening Pearl does not
    // select her, so Marcus is still the current cat afterwards.
    Saved();
    Reload();
    EXPECT_TRUE(Profile().LoadedFromSave());
    EXPECT_EQ(Fish().Soft(), 12);
    EXPECT_EQ(Cats().CurrentCat(), "Marcus");
    EXPECT_EQ(Cats().GetCat(DbEntityId("Pearl")).state, StoreItemState::Open);
}

TEST_F(ProfileTest, EachNewProfileHasSegmentsOfItsOwn) {
    DefaultProfileInitializer initializer;
    const ProfileSegments first = initializer.CreateDefault();
    const ProfileSegments second = initializer.CreateDefault();
    ASSERT_EQ(first.size(), 3);
    ASSERT_EQ(second.size(), 3);

    // These casts also pin the order of the segments: finance, run, cats. In another order a cast
    // gives null, and the assertion stops the test before a null pointer is used.
    const auto finance = std::dynamic_pointer_cast<PlayerFinanceStorage>(first[0]);
    const auto run = std::dynamic_pointer_cast<RunGameStorage>(first[1]);
    const auto cats = std::dynamic_pointer_cast<CatsStorage>(first[2]);
    ASSERT_TRUE(finance && run && cats);
    ASSERT_EQ(finance->resources.size(), 1);
    EXPECT_EQ(finance->resources[0].key, GameResourceId::SoftCurrency());
    EXPECT_EQ(finance->resources[0].value, 0);
    EXPECT_TRUE(finance->purchaseTime.empty() && finance->displayTime.empty());
    EXPECT_EQ(run->currentPlanet, "One");
    EXPECT_FALSE(run->planets.has_value());
    EXPECT_EQ(cats->currentCat, "Marcus");
    EXPECT_FALSE(cats->catsList.has_value());

    finance->resources[0].value = 50;
    run->currentPlanet = DbEntityId("Dark");
    cats->CatsList().push_back(std::make_shared<CatStorage>());
    // This compares pointers and so catches a shared segment; the value checks below catch
    // contents shared between two separate segments.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_NE(first[i], second[i]);
    EXPECT_EQ(std::static_pointer_cast<PlayerFinanceStorage>(second[0])->resources[0].value, 0);
    EXPECT_EQ(std::static_pointer_cast<RunGameStorage>(second[1])->currentPlanet, "One");
    EXPECT_FALSE(std::static_pointer_cast<CatsStorage>(second[2])->catsList.has_value());
}

TEST_F(ProfileTest, ContentHoldsTheFirstPlanetAndAnOwnedFirstCat) {
    const CatDefinitions cats = CatDefinitions::Load();
    const auto marcus = std::ranges::find(cats.CatSkins(), DbEntityId("Marcus"), &CatDefinition::id);
    ASSERT_NE(marcus, cats.CatSkins().end());
    EXPECT_EQ(marcus->itemState, StoreItemState::Open);

    const PlanetDefinitions planets = PlanetDefinitions::Load();
    EXPECT_THAT(planets.AllPlanets(), Contains(Field(&PlanetDefinition::id, DbEntityId("One"))));
}

}  // namespace
}  // namespace Purrbit::Testing
