// Lays the room out: for each item group, shows the active item's object at its level, and switches a group to another
// item. Disposing it, with the home scene's container, saves the profile, once the profile has been loaded.
#pragma once

#include <vector>

#include "framework/db/db_entity_id.h"
#include "game/shell/purrbit.h"
#include "platform/container/contracts.h"
#include "platform/runtime/handle.h"

namespace Quorvel {
class IGameConfigs;
class IPlayerProfileService;
}  // namespace Quorvel

namespace Purrbit {

class IHomeModel;
class ItemObject;

class IHomeItemsController {
public:
    virtual ~IHomeItemsController() = default;

    /// Shows the item in its group at `level`, clamped to what the player owns, and stores it as the group's choice. An
    /// item without an object in the room only logs an error.
    virtual void SetActiveItem(const DbEntityId& itemId, int level) = 0;
    /// Shows every active item at its stored level.
    virtual void InitItems() = 0;
};

class HomeItemsController final : public Tracked, public IHomeItemsController, public IDisposable {
public:
    using Interfaces = InterfaceList<IHomeItemsController>;

    HomeItemsController(std::vector<ItemObject*> upgradableTemplates, IHomeModel& model, const IGameConfigs& configs,
                        IPlayerProfileService& profile)
        : _upgradableTemplates(std::move(upgradableTemplates)), _model(model), _configs(configs), _profile(profile) {}

    void SetActiveItem(const DbEntityId& itemId, int level) override;
    void InitItems() override;
    void Dispose() override;

private:
    ItemObject* FindObject(const DbEntityId& itemId) const;

    std::vector<ItemObject*> _upgradableTemplates;
    IHomeModel& _model;
    const IGameConfigs& _configs;
    IPlayerProfileService& _profile;
};

}  // namespace Purrbit
