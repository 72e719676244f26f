#include "tests/game/shell/models_test.h"

namespace Purrbit::Testing {
namespace {

const std::string RunTag = R"("$type":"Client.RunGame.Model.Storage.RunGameStorage, GameModule")";

using StartupRunModelTest = ModelsTest;

TEST_F(StartupRunModelTest, DamagedRowsLoadAsPlayableLevelsOfTheirPlanet) {
    LoadSegment("{" + RunTag + R"(,"currentPlanet":"Dark","planets":[null,
        {"id":"One","progress":0,"progressCheckpoint":5,"isOpen":true},
        null,
        {"id":"Dark","progress":999,"progressCheckpoint":-3,"isOpen":true},
        {"id":"Winter","progress":-2,"progressCheckpoint":0},
        {"id":"Soon","progress":4,"progressCheckpoint":4,"isOpen":true}]})");
    EXPECT_EQ(Run().CurrentPlanetId(), "Dark");
    ASSERT_EQ(Run().Planets().size(), PlanetDefinitions::Load().AllPlanets().size());

    for (int planet = 0; planet < std::ssize(Run().Planets()); ++planet) {
        Run().SetCurrentPlanet(planet);
        const PlanetStorage& row = Run().CurrentPlanet();
        const std::string id = row.id.ToString();
        const int levels = Run().CurrentPlanetDef().LevelCount();
        const int top = std::max(1, levels);
        EXPECT_EQ(id, Run().CurrentPlanetDef().id.ToString()) << "rows in table order";
        EXPECT_LE(1, row.progressCheckpoint) << id;
        EXPECT_LE(row.progressCheckpoint, row.progress) << id;
        EXPECT_LE(row.progress, top) << id;
        if (levels > 0) EXPECT_NO_THROW(Run().CurrentLevelModel()) << id;

        if (id == "One") EXPECT_EQ(row.progress, 1);
        if (id == "Dark") EXPECT_EQ(row.progress, top);
        if (id == "Soon") EXPECT_EQ(row.progress, std::min(4, top));
    }
    EXPECT_TRUE(Run().IsPlanetOpened(1));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Purrbit::Testing
