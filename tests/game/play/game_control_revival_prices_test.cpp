/*
 * Checks that the revival price and the bonus are both read from their lists at one shared planet
 * index, which starts at 0.
 */
#include "game/play/revival/respawn_cost_returner.h"
#include "platform/assets/content_node.h"
#include "platform/runtime/errors.h"
#include "tests/support/engine_test.h"

namespace Purrbit::Testing {
namespace {

TEST(RevivalPricesTest, BothAnswersComeFromTheCurrentPlanetsEntry) {
    ListDefinition prices{{10, 20, 30}};
    ListDefinition bonuses{{1, 2, 3}};
    RespawnCostReturner costs({prices}, {bonuses});
    EXPECT_EQ(costs.ReturnRespawnCost(), 10) << "before any planet has started";
    EXPECT_EQ(costs.ReturnBonusValue(), 1);

    costs.SetPlanetIndex(2);
    EXPECT_EQ(costs.ReturnRespawnCost(), 30);
    EXPECT_EQ(costs.ReturnBonusValue(), 3);

    // Three entries end at index 2. Setting 3 is accepted; the error comes only when a value is
    // read.
    costs.SetPlanetIndex(3);
    EXPECT_THROW(costs.ReturnRespawnCost(), IndexError);
    EXPECT_THROW(costs.ReturnBonusValue(), IndexError);
}

}  // namespace
}  // namespace Purrbit::Testing
