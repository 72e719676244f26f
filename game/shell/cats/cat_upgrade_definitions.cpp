#include "game/shell/cats/cat_upgrade_definitions.h"

#include "framework/core/reflection/module.h"

namespace Purrbit {

void DeclareCatUpgradeTypes(Module& module) {
    using namespace Core::Definitions;
    module.Class<CatUpgradeDefinition>("Core.Definitions.CatUpgradeDefinition")
        .Data("Icon", &CatUpgradeDefinition::icon)
        .Data("Level", &CatUpgradeDefinition::level)
        .Data("Prices", &CatUpgradeDefinition::prices)
        .Data("MaxEnergy", &CatUpgradeDefinition::maxEnergy)
        .Data("MaxMood", &CatUpgradeDefinition::maxMood)
        .Data("MaxHunger", &CatUpgradeDefinition::maxHunger)
        .Data("Max\u0421leanness", &CatUpgradeDefinition::maxCleanness);
    module.Class<CatDefinition>("Core.Definitions.CatDefinition")
        .Implements<IDbEntity>()
        .Data("Id", &CatDefinition::id)
        .Data("TitleTerm", &CatDefinition::titleTerm)
        .Data("Description", &CatDefinition::description)
        .Data("Levels", &CatDefinition::levels);
}

}  // namespace Purrbit
