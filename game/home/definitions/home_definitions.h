// The definition tables of the home room: the furnishings (room items) with their levels, the groups that each show one
// item at a time and make the tabs of the customisation menu, and the room's consumable resources. The room reads only
// an item's group, title, purchasability and first level (its icon and first price), and a group's default item and
// icon; the other members are kept so that the tables load and import whole.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "framework/client/finance/prices/price.h"
#include "framework/db/db_entity.h"
#include "game/shell/purrbit.h"

namespace Quorvel {
class Module;
}

namespace Purrbit {

/// The cat parameter that a level's value applies to. Tables hold it by name; the stored name of `Cleanness` begins
/// with a Cyrillic "С" (U+0421).
enum class UpgradePropertyName { Mood = 1, Energy = 2, Hunger = 3, Cleanness = 4 };
BOOST_DESCRIBE_ENUM(UpgradePropertyName, Mood, Energy, Hunger, Cleanness)

enum class RoomItemUpgradeDurationType { Active, Passive };
BOOST_DESCRIBE_ENUM(RoomItemUpgradeDurationType, Active, Passive)

struct UpgradeParameterDefinition {
    UpgradePropertyName propertyName{};
    double value = 0;

    UpgradeParameterDefinition() = default;
    UpgradeParameterDefinition(UpgradePropertyName name, double amount) : propertyName(name), value(amount) {}
};

/// One level of a room item.
struct UpgradeDefinition {
    /// The sprite of the item at this level.
    std::string icon;
    int level = 0;
    /// The first is the one charged.
    std::vector<std::shared_ptr<IPrice>> prices;
    std::vector<UpgradeParameterDefinition> parameters;

    UpgradeDefinition() = default;
    UpgradeDefinition(std::shared_ptr<IPrice> price, std::string iconName);

    void Set(int levelNumber, std::vector<UpgradeParameterDefinition> values);
};

/// One furnishing. Its id is also the id of the object that draws it in the room.
struct RoomItemDefinition final : IDbEntity {
    DbEntityId id;
    /// The first gives the bought item's icon and its price.
    std::vector<UpgradeDefinition> levels;
    /// Shown as stored.
    std::string titleTerm;
    std::string description;
    /// Listed in the customisation menu, and for sale.
    bool purchasable = false;
    RoomItemUpgradeDurationType durationType = RoomItemUpgradeDurationType::Active;
    DbEntityId groupId;

    RoomItemDefinition() = default;
    RoomItemDefinition(DbEntityId roomItemId, std::string nameTerm, std::string descTerm, DbEntityId group,
                       RoomItemUpgradeDurationType duration, bool isPurchasable);

    const DbEntityId& Id() const override { return id; }
    void Set(std::vector<UpgradeDefinition> itemLevels) { levels = std::move(itemLevels); }

    /// The sprite of the first level; empty for an item without levels.
    const std::string& Icon() const;
    /// The first price of the first level, or null.
    const std::shared_ptr<IPrice>& Price() const;
};

/// A place in the room that shows one item at a time, and a tab of the customisation menu.
struct ItemGroupDefinition final : IDbEntity {
    DbEntityId id;
    std::string titleTerm;
    /// The item that every new player owns and shows here.
    DbEntityId defaultItemId;
    /// The sprite of the group's tab.
    std::string icon;
    /// Filled when the database is built: the items of this group, in table order.
    std::vector<const RoomItemDefinition*> items;

    ItemGroupDefinition() = default;
    ItemGroupDefinition(DbEntityId groupId, std::string nameTerm, DbEntityId defaultItem, std::string iconName);

    const DbEntityId& Id() const override { return id; }
    /// "[bed]"
    std::string ToString() const;
};

struct ConsumableResourcesDefinition final : IDbEntity {
    DbEntityId id;
    std::string titleTerm;
    std::string description;
    std::vector<std::shared_ptr<IPrice>> prices;
    std::vector<UpgradeParameterDefinition> parameters;
    DbEntityId groupId;

    ConsumableResourcesDefinition() = default;
    ConsumableResourcesDefinition(DbEntityId resourceId, std::string nameTerm, std::string descTerm,
                                  std::shared_ptr<IPrice> price);

    const DbEntityId& Id() const override { return id; }
    void Set(std::vector<UpgradeParameterDefinition> values) { parameters = std::move(values); }
};

void DeclareHomeDefinitions(Module& module);

}  // namespace Purrbit
