// Drives the customisation menu's tab bar: one tab per item group, built on the first show, with a dot on each group
// that holds new items which the player can now afford.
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

class ButtonCustomizeView;
class CustomizeTabBarView;
class IHomeModel;

class CustomizeTabBarMediator final : public Tracked {
public:
    struct ButtonData {
        ButtonCustomizeView* button;
        DbEntityId buttonGroup;
        int newItemsCount = 0;
    };

    /// Single handlers: the group chosen, and the back button.
    std::function<void(const DbEntityId&)> TabChanged;
    std::function<void()> TabClosed;

    CustomizeTabBarMediator(IAssetProvider& assets, const IGameConfigs& configs, CustomizeTabBarView& view,
                            IFinanceProcessor& finance, IHomeModel& model);

    /// Follows the fish until `Hide`.
    void Show();
    void Hide();
    void SetGroup(const DbEntityId& groupId);
    void CalculateNewItems();
    void DecreaseNewItem(const DbEntityId& groupId);
    /// Fish that come or go may bring an item within reach, or take it out of reach.
    void OnSoftChanged(const GameResourceId& id, double amount);

    const DbEntityId& CurrentGroup() const { return _currentGroup; }
    const std::vector<ButtonData>& Buttons() const { return _buttons; }

private:
    void Initialize();
    void OnBack();

    IAssetProvider& _assets;
    const IGameConfigs& _configs;
    CustomizeTabBarView& _view;
    IFinanceProcessor& _finance;
    IHomeModel& _model;
    bool _initialized = false;
    DbEntityId _currentGroup;
    std::vector<ButtonData> _buttons;
};

}  // namespace Purrbit
