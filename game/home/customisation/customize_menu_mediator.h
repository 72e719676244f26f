// Drives the customisation menu's item list: the purchasable items of the chosen group, with the check mark on the one
// in the room, the price of those not bought, and the dot on new ones within reach.
#pragma once

#include <functional>
#include <vector>

#include "framework/db/db_entity_id.h"
#include "game/shell/purrbit.h"
#include "platform/runtime/handle.h"

namespace Quorvel {
class IAssetProvider;
class IFinanceProcessor;
class IGameConfigs;
struct GameResourceId;
}  // namespace Quorvel

namespace Purrbit {

class CustomizeMenuItemView;
class CustomizeMenuView;
class IHomeModel;
struct RoomItemDefinition;

class CustomizeMenuMediator final : public Tracked {
public:
    struct ButtonData {
        CustomizeMenuItemView* view;
        DbEntityId itemId;
    };

    /// Single handlers: the item chosen, and the group of an item whose new mark has been cleared.
    std::function<void(const DbEntityId&)> SelectItem;
    std::function<void(const DbEntityId&)> ItemWasSeen;

    CustomizeMenuMediator(IFinanceProcessor& finance, CustomizeMenuView& view, IAssetProvider& assets,
                          IHomeModel& model, const IGameConfigs& configs);

    /// Follows the fish until `Hide`.
    void Show();
    void Hide();
    void SetGroup(const DbEntityId& groupId);
    void OnSelect(const DbEntityId& itemId);
    void UpdateItems();
    /// Fish that come or go may bring an item within reach, or take it out of reach.
    void OnSoftChanged(const GameResourceId& id, double amount);

    const std::vector<ButtonData>& Buttons() const { return _buttons; }

private:
    std::vector<const RoomItemDefinition*> ListedItems() const;

    IFinanceProcessor& _finance;
    CustomizeMenuView& _view;
    IAssetProvider& _assets;
    IHomeModel& _model;
    const IGameConfigs& _configs;
    DbEntityId _selectedGroup;
    std::vector<ButtonData> _buttons;
};

/// Not bought, marked new, and affordable: the items that carry a dot.
bool IsNewWithinReach(const RoomItemDefinition& item, const IHomeModel& model, const IFinanceProcessor& finance);

}  // namespace Purrbit
