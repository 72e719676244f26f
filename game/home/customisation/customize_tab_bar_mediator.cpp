/*
 * Builds the tabs once, on the first `Show`, and from then on switches between them and keeps a
 * count of new, affordable items for each. A click on a tab goes through `SetGroup`, which reports
 * the group and then sets every toggle. A change of soft currency recounts all tabs, while
 * `DecreaseNewItem` adjusts a single count without a recount. Handlers should be set before the
 * first `Show`, because `Initialize` already chooses the first group and so calls `TabChanged`.
 */
#include "game/home/customisation/customize_tab_bar_mediator.h"

#include <algorithm>

#include "framework/assets/asset_provider.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/db/game_configs.h"
#include "game/home/customisation/customize_menu_mediator.h"
#include "game/home/customisation/customize_views.h"
#include "game/home/definitions/home_definitions.h"
#include "game/home/model/home_model.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

CustomizeTabBarMediator::CustomizeTabBarMediator(IAssetProvider& assets, const IGameConfigs& configs,
                                                 CustomizeTabBarView& view, IFinanceProcessor& finance,
                                                 IHomeModel& model)
    : _assets(assets), _configs(configs), _view(view), _finance(finance), _model(model) {
    _view.OnBackClick = [this] { OnBack(); };
}

void CustomizeTabBarMediator::Show() {
    if (!_initialized) Initialize();
    _finance.AddResourceChanged(GameResourceId::SoftCurrency(), this,
                                [this](const GameResourceId& id, double amount) { OnSoftChanged(id, amount); });
    _view.Show();
}

// Ends only the subscription. The view itself is hidden by `OnBack`, which calls this as its last
// step.
void CustomizeTabBarMediator::Hide() {
    _finance.RemoveResourceChanged(GameResourceId::SoftCurrency(), this);
}

void CustomizeTabBarMediator::OnSoftChanged(const GameResourceId&, double) {
    CalculateNewItems();
}

void CustomizeTabBarMediator::OnBack() {
    if (TabClosed) TabClosed();
    _view.Hide();
    Hide();
}

void CustomizeTabBarMediator::Initialize() {
    // The engine has no copies of objects: each tab is made anew from the bar's template, as its last child.
    for (const ItemGroupDefinition& group : _configs.All<ItemGroupDefinition>()) {
        SceneObject& copy = _view.ButtonTemplate().Instantiate(&_view.Object());
        copy.SetName(group.ToString());
        auto& button = *copy.GetComponent<ButtonCustomizeView>();
        _buttons.push_back({.button = &button, .buttonGroup = group.id});
        // The id is captured by value, so the handler does not depend on the loop variable.
        button.OnClick = [this, id = group.id] { SetGroup(id); };
        button.SetIcon(_assets.GetSprite(group.icon));
        button.Show();
        copy.SetAsLastSibling();
    }
    CalculateNewItems();
    // A table without groups leaves the bar empty, with nothing chosen.
    if (!_buttons.empty()) SetGroup(_buttons.front().buttonGroup);
    _initialized = true;
}

void CustomizeTabBarMediator::SetGroup(const DbEntityId& groupId) {
    if (groupId == _currentGroup) {
        // A click on the current tab may have switched its toggle off, as any change of the toggle
        // counts as a click. It is switched on again here, so one tab stays lit, and `TabChanged`
        // is not repeated.
        const auto tab = std::ranges::find(_buttons, groupId, &ButtonData::buttonGroup);
        if (tab != _buttons.end()) tab->button->SetIsOn(true);
        return;
    }
    _currentGroup = groupId;
    if (TabChanged) TabChanged(groupId);
    for (const ButtonData& tab : _buttons) tab.button->SetIsOn(tab.buttonGroup == groupId);
}

void CustomizeTabBarMediator::CalculateNewItems() {
    const auto items = _configs.All<RoomItemDefinition>();
    for (ButtonData& tab : _buttons) {
        // Each item is weighed alone against the whole balance. With 120 fish, three new items at
        // 50, 100 and 300 give a count of 2, although the two together cost more than 120.
        tab.newItemsCount = static_cast<int>(std::ranges::count_if(items, [&](const RoomItemDefinition& item) {
            return item.groupId == tab.buttonGroup && IsNewWithinReach(item, _model, _finance);
        }));
    }
    for (const ButtonData& tab : _buttons) tab.button->SetNewIndicator(tab.newItemsCount > 0);
}

void CustomizeTabBarMediator::DecreaseNewItem(const DbEntityId& groupId) {
    if (groupId.IsEmpty()) return;
    const auto tab = std::ranges::find(_buttons, groupId, &ButtonData::buttonGroup);
    if (tab == _buttons.end()) return;
    // A count of 2 falls to 1 and the dot stays; the next call brings it to 0 and the dot goes.
    --tab->newItemsCount;
    if (tab->newItemsCount <= 0) tab->button->SetNewIndicator(false);
}

}  // namespace Purrbit
