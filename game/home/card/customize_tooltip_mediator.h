// Drives the item card: shows the chosen item, buys it for its price (opening the bank first when the fish do not
// reach), and puts a bought item into the room. Neither buying nor placing saves the profile.
#pragma once

#include <functional>

#include "framework/db/db_entity_id.h"
#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/task.h"

namespace Quorvel {
class IAssetProvider;
class IFinanceProcessor;
class IGameConfigs;
class IScreenManager;
}  // namespace Quorvel

namespace Purrbit {

class CustomizeTooltipView;
class HomeItemsController;
class IHomeModel;
struct HomeWindows;
struct RoomItemDefinition;

class CustomizeTooltipMediator final : public Tracked {
public:
    static constexpr const char* BuyTerm = "Window/Home/BtBuy";
    static constexpr const char* UseTerm = "Window/Home/BtBuyUse";
    static constexpr const char* UsedTerm = "Window/Home/BtBuyUsed";

    /// A single handler: the item list redraws.
    std::function<void()> OnChange;

    CustomizeTooltipMediator(CustomizeTooltipView& view, const IGameConfigs& configs, IHomeModel& model,
                             IFinanceProcessor& finance, IAssetProvider& assets, HomeItemsController& items,
                             IScreenManager& screens, const HomeWindows& windows);

    void Show();
    void Hide();
    /// Nothing for the item already shown.
    void ChangeItem(const DbEntityId& itemId);
    void UpdateView();
    void UseItem(const DbEntityId& itemId);
    Task<> BuyItemAsync(const RoomItemDefinition& itemDefinition);

    const DbEntityId& CurrentItem() const { return _currentItem; }

private:
    void ShowUsed();
    void ShowUse(const DbEntityId& itemId);

    CustomizeTooltipView& _view;
    const IGameConfigs& _configs;
    IHomeModel& _model;
    IFinanceProcessor& _finance;
    IAssetProvider& _assets;
    HomeItemsController& _items;
    IScreenManager& _screens;
    const HomeWindows& _windows;
    DbEntityId _currentItem;
    Connection _relocalized;
};

}  // namespace Purrbit
