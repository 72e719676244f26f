/*
 * Reads both lists of fish amounts from one JSON file, and refuses negative amounts and lists of
 * unequal length.
 */
#include "game/play/revival/list_definition.h"

#include <fmt/format.h>

#include "platform/assets/asset_folder.h"
#include "platform/assets/content_node.h"

namespace Purrbit {

ListDefinition ListDefinition::Read(const ContentNode& node) {
    return {node.List([](const ContentNode& item) {
        // Zero is accepted.
        if (item.Int() < 0) item.Fail("an amount of fish cannot be negative");
        return item.Int();
    })};
}

RevivalTables RevivalTables::Load() {
    return ReadContent(AssetFolder::Path("tables/revival.json"), [](const ContentNode& root) {
        RevivalTables tables{.respawnCost = ListDefinition::Read(root["respawnCost"]),
                             .bonusValues = ListDefinition::Read(root["bonusValue"])};
        // Five costs with four bonuses fail here. The lengths are compared with each other only; a
        // planet index beyond them is caught later, by `RespawnCostReturner::ValueIn`.
        if (tables.bonusValues.costLife.size() != tables.respawnCost.costLife.size()) {
            root["bonusValue"].Fail(fmt::format("{} amounts, where \"respawnCost\" has {}",
                                                tables.bonusValues.costLife.size(),
                                                tables.respawnCost.costLife.size()));
        }
        return tables;
    });
}

}  // namespace Purrbit
