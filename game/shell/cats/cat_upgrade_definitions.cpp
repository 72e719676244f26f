/*
 * Builds the rows of cats and their levels from imported values, and declares both kinds to the
 * reflection module. A level and a cat are imported by separate constructors, and neither
 * constructor links one to the other.
 */
#include "game/shell/cats/cat_upgrade_definitions.h"

#include "framework/core/reflection/module.h"
#include "framework/data_import/import_attributes.h"

namespace Purrbit {
namespace Core::Definitions {

// A row carries one price, which becomes a list of one element. `level` is not among the
// parameters and stays 0.
CatUpgradeDefinition::CatUpgradeDefinition(std::shared_ptr<IPrice> price, std::string iconName, int energy, int mood,
                                           int hunger, int cleanness)
    : icon(std::move(iconName)),
      prices{std::move(price)},
      maxEnergy(energy),
      maxMood(mood),
      maxHunger(hunger),
      maxCleanness(cleanness) {}

// `levels` starts empty, as the row has no value for it.
CatDefinition::CatDefinition(DbEntityId catId, std::string nameTerm, std::string descTerm)
    : id(std::move(catId)), titleTerm(std::move(nameTerm)), description(std::move(descTerm)) {}

}  // namespace Core::Definitions

void DeclareCatUpgradeTypes(Module& module) {
    using namespace Core::Definitions;
    module.Class<CatUpgradeDefinition>("Core.Definitions.CatUpgradeDefinition")
        .Data("Icon", &CatUpgradeDefinition::icon)
        .Data("Level", &CatUpgradeDefinition::level)
        .Data("Prices", &CatUpgradeDefinition::prices)
        .Data("MaxEnergy", &CatUpgradeDefinition::maxEnergy)
        .Data("MaxMood", &CatUpgradeDefinition::maxMood)
        .Data("MaxHunger", &CatUpgradeDefinition::maxHunger)
        .Data("Max\u0421leanness", &CatUpgradeDefinition::maxCleanness)
        .Constructor<std::shared_ptr<IPrice>, std::string, int, int, int, int>(
            {"price", "icon", "maxEnergy", "maxMood", "maxHunger", "maxCleaness"}, DataImportConstructorAttribute{});
    module.Class<CatDefinition>("Core.Definitions.CatDefinition")
        .Implements<IDbEntity>()
        .Data("Id", &CatDefinition::id)
        .Data("TitleTerm", &CatDefinition::titleTerm)
        .Data("Description", &CatDefinition::description)
        .Data("Levels", &CatDefinition::levels)
        .Constructor<DbEntityId, std::string, std::string>({"catId", "nameTerm", "descTerm"},
                                                           DataImportConstructorAttribute{});
}

}  // namespace Purrbit
