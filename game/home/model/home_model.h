// The owner of the home room's segment of the profile: which room items the player has, at which level, whether each
// is still new to the player, and which item each group shows. Each load checks the segment against the definition
// tables, so that every item has one record and every group one active item. Nothing here saves the profile.
#pragma once

#include <span>

#include "framework/client/profile/player_profile_model.h"
#include "framework/db/game_configs.h"
#include "game/home/model/home_storage.h"
#include "platform/container/contracts.h"

namespace Purrbit {

/// Ids are compared exactly; a look-up takes the first matching record or pair.
class IHomeModel {
public:
    virtual ~IHomeModel() = default;

    /// Raises the item's level to `level` when that is higher; never lowers it. An item without a record gets one.
    virtual void UpgradeOrAddItem(const DbEntityId& id, int level) = 0;
    virtual void SetItemWasSeen(const DbEntityId& id) = 0;
    /// -1 when the item has no record.
    virtual int GetMaxLevel(const DbEntityId& id) const = 0;
    virtual const ItemStorage* GetItem(const DbEntityId& id) const = 0;
    /// In stored order.
    virtual std::span<const std::shared_ptr<ItemStorage>> GetItems() const = 0;
    virtual std::span<const std::shared_ptr<ItemGroupPair>> GetActiveItemsIds() const = 0;
    /// The empty id when the group shows nothing.
    virtual DbEntityId GetActiveItemId(const DbEntityId& groupId) const = 0;
    /// Makes the item its group's active one at `level`, which the caller has clamped. An item without a record only
    /// logs an error.
    virtual void SetOrAddActiveItem(const DbEntityId& id, int level) = 0;

    /// True once the profile has handed the model its segment. Before that, what the model holds is no one's room.
    virtual bool IsLoaded() const = 0;
};

class HomeModel final : public PlayerProfileModel<HomeStorage>, public IHomeModel {
public:
    using Interfaces = InterfaceList<PlayerProfileModel::Interfaces, IHomeModel>;

    explicit HomeModel(const IGameConfigs& configs) : _configs(configs) {}

    void UpgradeOrAddItem(const DbEntityId& id, int level) override;
    void SetItemWasSeen(const DbEntityId& id) override { GetOrAddItem(id).isNew = false; }
    int GetMaxLevel(const DbEntityId& id) const override;
    const ItemStorage* GetItem(const DbEntityId& id) const override;
    std::span<const std::shared_ptr<ItemStorage>> GetItems() const override { return _storage->Items(); }
    std::span<const std::shared_ptr<ItemGroupPair>> GetActiveItemsIds() const override {
        return _storage->ActiveItems();
    }
    DbEntityId GetActiveItemId(const DbEntityId& groupId) const override;
    void SetOrAddActiveItem(const DbEntityId& id, int level) override;
    bool IsLoaded() const override { return _loaded; }

    /// Checks the held segment against the tables, as a load does.
    void InitDefaults();

private:
    std::shared_ptr<HomeStorage> Save() override { return _storage; }
    void Load(std::shared_ptr<HomeStorage> storage) override;

    ItemStorage& GetOrAddItem(const DbEntityId& id);
    void ValidateItems();
    void ValidateActiveItems();

    const IGameConfigs& _configs;
    /// Never null.
    std::shared_ptr<HomeStorage> _storage = std::make_shared<HomeStorage>();
    bool _loaded = false;
};

}  // namespace Purrbit
