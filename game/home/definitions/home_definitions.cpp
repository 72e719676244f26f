/*
 * Implements the home tables' constructors and accessors, and declares their types to the
 * reflection module under the names used for stored data. The constructors take only part of each
 * row; levels and parameters are added afterwards through the `Set` methods. `RoomItemDefinition`
 * answers for its icon and price from its first level, with shared fallbacks where there is none.
 */
#include "game/home/definitions/home_definitions.h"

#include <fmt/format.h>

#include "framework/core/reflection/module.h"
#include "framework/data_import/import_attributes.h"
#include "framework/db/db_attributes.h"

namespace Purrbit {

namespace {

constexpr DataImportConstructorAttribute ForImport;
// `Icon` and `Price` return references, so their fallbacks need objects that outlive the call. A
// local or temporary in their place would leave the caller with a dangling reference.
const std::string NoIcon;
const std::shared_ptr<IPrice> NoPrice;

}  // namespace

// The braces make a list of exactly one price. A null price still gives one entry, holding null,
// so `prices` is not empty then. The level stays 0 and the parameters stay empty until `Set`.
UpgradeDefinition::UpgradeDefinition(std::shared_ptr<IPrice> price, std::string iconName)
    : icon(std::move(iconName)), prices{std::move(price)} {}

void UpgradeDefinition::Set(int levelNumber, std::vector<UpgradeParameterDefinition> values) {
    level = levelNumber;
    parameters = std::move(values);
}

// Leaves `levels` empty. Until `Set` supplies them, `Icon` and `Price` return their fallbacks.
RoomItemDefinition::RoomItemDefinition(DbEntityId roomItemId, std::string nameTerm, std::string descTerm,
                                       DbEntityId group, RoomItemUpgradeDurationType duration, bool isPurchasable)
    : id(std::move(roomItemId)),
      titleTerm(std::move(nameTerm)),
      description(std::move(descTerm)),
      purchasable(isPurchasable),
      durationType(duration),
      groupId(std::move(group)) {}

const std::string& RoomItemDefinition::Icon() const {
    return levels.empty() ? NoIcon : levels.front().icon;
}

const std::shared_ptr<IPrice>& RoomItemDefinition::Price() const {
    // Null has three sources: no levels, a first level without prices, or a first price that is
    // itself null. Callers cannot tell them apart.
    if (levels.empty() || levels.front().prices.empty()) return NoPrice;
    return levels.front().prices.front();
}

// `items` is not a parameter, because it is derived from the room items that name this group.
ItemGroupDefinition::ItemGroupDefinition(DbEntityId groupId, std::string nameTerm, DbEntityId defaultItem,
                                         std::string iconName)
    : id(std::move(groupId)),
      titleTerm(std::move(nameTerm)),
      defaultItemId(std::move(defaultItem)),
      icon(std::move(iconName)) {}

std::string ItemGroupDefinition::ToString() const {
    return fmt::format("[{}]", id);
}

ConsumableResourcesDefinition::ConsumableResourcesDefinition(DbEntityId resourceId, std::string nameTerm,
                                                             std::string descTerm, std::shared_ptr<IPrice> price)
    : id(std::move(resourceId)),
      titleTerm(std::move(nameTerm)),
      description(std::move(descTerm)),
      prices{std::move(price)} {}

// The quoted names are the link to stored and imported data, separate from the C++ names: a member
// can be renamed freely, but changing its string breaks the match with existing tables. The names
// given to each `Constructor` stand in the order of its parameter types, so both lists must change
// together with the C++ constructor.
void DeclareHomeDefinitions(Module& module) {
    // The escape keeps the Cyrillic letter visible. A Latin "C" would look the same on screen but
    // make a different string, which would not match the stored name.
    module.Enum<UpgradePropertyName>("Client.Home.Definitions.UpgradePropertyName")
        .Member(UpgradePropertyName::Cleanness, "\u0421leanness");
    // This type and `UpgradeDefinition` have no id and do not implement `IDbEntity`: they exist
    // only as values inside the rows of other tables.
    module.Class<UpgradeParameterDefinition>("Client.Home.Definitions.UpgradeParameterDefinition")
        .Data("PropertyName", &UpgradeParameterDefinition::propertyName)
        .Data("Value", &UpgradeParameterDefinition::value)
        .Constructor<UpgradePropertyName, double>({"upgradePropertyName", "upgradeValue"}, ForImport);
    module.Class<UpgradeDefinition>("Client.Home.Definitions.UpgradeDefinition")
        .Data("Icon", &UpgradeDefinition::icon)
        .Data("Level", &UpgradeDefinition::level)
        .Data("Prices", &UpgradeDefinition::prices)
        .Data("Parameters", &UpgradeDefinition::parameters)
        .Constructor<std::shared_ptr<IPrice>, std::string>({"price", "icon"}, ForImport);
    // `GroupId` is declared as a key into the item groups, so its values are meant to be ids from
    // that table. The import constructor has no levels, though `Levels` is part of the row's data.
    module.Class<RoomItemDefinition>("Client.Home.Definitions.RoomItemDefinition")
        .Implements<IDbEntity>()
        .Data("Id", &RoomItemDefinition::id)
        .Data("Levels", &RoomItemDefinition::levels)
        .Data("TitleTerm", &RoomItemDefinition::titleTerm)
        .Data("Description", &RoomItemDefinition::description)
        .Data("Purchasable", &RoomItemDefinition::purchasable)
        .Data("DurationType", &RoomItemDefinition::durationType)
        .Data("GroupId", &RoomItemDefinition::groupId, ForeignKeyAttribute{typeid(ItemGroupDefinition)})
        .Constructor<DbEntityId, std::string, std::string, DbEntityId, RoomItemUpgradeDurationType, bool>(
            {"roomItemId", "nameTerm", "descTerm", "groupId", "durationType", "purchasable"}, ForImport);
    // `Items` is declared with `Field` and a table reference, unlike the `Data` members, since it
    // holds pointers to rows of another table and not values of its own.
    module.Class<ItemGroupDefinition>("Client.Home.Definitions.ItemGroupDefinition")
        .Implements<IDbEntity>()
        .Data("Id", &ItemGroupDefinition::id)
        .Data("TitleTerm", &ItemGroupDefinition::titleTerm)
        .Data("DefaultItemId", &ItemGroupDefinition::defaultItemId)
        .Data("Icon", &ItemGroupDefinition::icon)
        .Field("Items", &ItemGroupDefinition::items, TableReferenceAttribute{})
        .Constructor<DbEntityId, std::string, DbEntityId, std::string>({"groupId", "nameTerm", "defaultItemId", "icon"},
                                                                       ForImport);
    // The import constructor takes a single price and no group, so a row made through it has one
    // entry in `prices` and a default `groupId`.
    module.Class<ConsumableResourcesDefinition>("Client.Home.Definitions.ConsumableResourcesDefinition")
        .Implements<IDbEntity>()
        .Data("Id", &ConsumableResourcesDefinition::id)
        .Data("TitleTerm", &ConsumableResourcesDefinition::titleTerm)
        .Data("Description", &ConsumableResourcesDefinition::description)
        .Data("Prices", &ConsumableResourcesDefinition::prices)
        .Data("Parameters", &ConsumableResourcesDefinition::parameters)
        .Data("GroupId", &ConsumableResourcesDefinition::groupId, ForeignKeyAttribute{typeid(ItemGroupDefinition)})
        .Constructor<DbEntityId, std::string, std::string, std::shared_ptr<IPrice>>(
            {"resourceId", "nameTerm", "descTerm", "price"}, ForImport);
}

}  // namespace Purrbit
