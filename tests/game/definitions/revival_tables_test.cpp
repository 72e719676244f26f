#include "game/play/definitions/planet_definitions.h"
#include "game/play/revival/list_definition.h"
#include "game/play/revival/respawn_cost_returner.h"
#include "game/scenes/objects/level_templates.h"
#include "tests/support/engine_test.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;

using RevivalTablesTest = EngineTest;

// A planet without an entry would raise at its first death.
TEST_F(RevivalTablesTest, TheGamesTablesPriceARevivalOnEveryPlanet) {
    RevivalTables tables = RevivalTables::Load();
    // The planet table's levels name the level templates.
    RegisterLevelTemplates();
    const PlanetDefinitions planets = PlanetDefinitions::Load();
    ASSERT_EQ(tables.respawnCost.costLife.size(), planets.AllPlanets().size());

    RespawnCostReturner costs({tables.respawnCost}, {tables.bonusValues});
    for (int planet = 0; planet < std::ssize(planets.AllPlanets()); ++planet) {
        costs.SetPlanetIndex(planet);
        EXPECT_GT(costs.ReturnRespawnCost(), 0) << planet;
        EXPECT_GT(costs.ReturnBonusValue(), 0) << planet;
    }
}

}  // namespace
}  // namespace Purrbit::Testing
