// A cat's levels as a definition table can hold them, with the prices of each level and its limits. Nothing in the game
// reads such rows; the kinds are declared so that a table of them loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/client/finance/prices/price.h"
#include "framework/db/db_entity.h"
#include "game/shell/purrbit.h"

namespace Quorvel {
class Module;
}

namespace Purrbit::Core::Definitions {

struct CatUpgradeDefinition {
    std::string icon;
    int level = 0;
    std::vector<std::shared_ptr<IPrice>> prices;
    int maxEnergy = 0;
    int maxMood = 0;
    int maxHunger = 0;
    /// Stored as "maxСleanness", whose first "С" is Cyrillic.
    int maxCleanness = 0;

    CatUpgradeDefinition() = default;
    /// For the import of a sheet's row.
    CatUpgradeDefinition(std::shared_ptr<IPrice> price, std::string iconName, int energy, int mood, int hunger,
                         int cleanness);
};

struct CatDefinition final : IDbEntity {
    DbEntityId id;
    std::string titleTerm;
    std::string description;
    std::vector<CatUpgradeDefinition> levels;

    CatDefinition() = default;
    /// For the import of a sheet's row.
    CatDefinition(DbEntityId catId, std::string nameTerm, std::string descTerm);

    const DbEntityId& Id() const override { return id; }
};

}  // namespace Purrbit::Core::Definitions

namespace Purrbit {

void DeclareCatUpgradeTypes(Module& module);

}  // namespace Purrbit
