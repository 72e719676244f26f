// A table of fish amounts, one for each planet in the order of the planet table.
#pragma once

#include <vector>

#include "game/shell/purrbit.h"

namespace Platform {
class ContentNode;
}

namespace Purrbit {

/// The ids under which the two revival tables are bound.
enum class ValueOfSomethingEnum { RespawnCost, BonusValue };

struct ListDefinition {
    std::vector<int> costLife;

    static ListDefinition Read(const ContentNode& node);
};

/// Both revival tables of content/tables/revival.json: what a revival by fish costs, and what one by advertisement
/// pays.
struct RevivalTables {
    ListDefinition respawnCost;
    ListDefinition bonusValues;

    /// Fails, naming the file and the key, unless both have as many entries, one for each planet.
    static RevivalTables Load();
};

}  // namespace Purrbit
