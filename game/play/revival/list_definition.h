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

}  // namespace Purrbit
