/*
 * Keeps a list of pooled buttons in step with the purchasable items of one group. `SetGroup`
 * stores the group, fits the number of buttons to it, selects an item through `OnSelect` and then
 * draws the list with `UpdateItems`, which a change of soft currency also runs. `_buttons` follows
 * the order of `ListedItems`, and `UpdateItems` pairs the two by position. The toggle of a button
 * shows the last item selected, while its check mark shows the model's active item, so the two can
 * sit on different buttons.
 */
#include "game/home/customisation/customize_menu_mediator.h"

#include "framework/assets/asset_provider.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/finance/label_options.h"
#include "framework/db/game_configs.h"
#include "framework/engine/pool/object_pool_extensions.h"
#include "game/home/customisation/customize_views.h"
#include "game/home/definitions/home_definitions.h"
#include "game/home/model/home_model.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

// A maximum level of 0 means not bought, and an item that the model returns no record for does not
// count as new. The balance is asked last, so only for items that pass the other tests.
bool IsNewWithinReach(const RoomItemDefinition& item, const IHomeModel& model, const IFinanceProcessor& finance) {
    const ItemStorage* stored = model.GetItem(item.id);
    return model.GetMaxLevel(item.id) == 0 && stored && stored->isNew && finance.IsEnough(item.Price());
}

CustomizeMenuMediator::CustomizeMenuMediator(IFinanceProcessor& finance, CustomizeMenuView& view,
                                             IAssetProvider& assets, IHomeModel& model, const IGameConfigs& configs)
    : _finance(finance), _view(view), _assets(assets), _model(model), _configs(configs) {}

void CustomizeMenuMediator::Show() {
    // `this` is the key of the subscription, and `Hide` must pass the same one to end it.
    _finance.AddResourceChanged(GameResourceId::SoftCurrency(), this,
                                [this](const GameResourceId& id, double amount) { OnSoftChanged(id, amount); });
    _view.ShowAsync(UIShowFlags::BringToFront).Forget();
}

void CustomizeMenuMediator::Hide() {
    _view.HideAsync(UIHideFlags::None).Forget();
    _finance.RemoveResourceChanged(GameResourceId::SoftCurrency(), this);
}

void CustomizeMenuMediator::OnSoftChanged(const GameResourceId&, double) {
    UpdateItems();
}

void CustomizeMenuMediator::SetGroup(const DbEntityId& groupId) {
    // Choosing the same group again changes nothing: no button is rebuilt and `SelectItem` is not
    // called.
    if (groupId == _selectedGroup) return;
    _view.ShowAsync(UIShowFlags::BringToFront).Forget();
    // Must come before `ListedItems`, which filters by this field.
    _selectedGroup = groupId;

    const std::vector<const RoomItemDefinition*> listed = ListedItems();
    // Surplus buttons go back to the pool from the end. Going from 5 items to 3 recycles two and
    // reuses three; going from 3 to 5 reuses three and spawns two.
    while (_buttons.size() > listed.size()) {
        ObjectPoolExtensions::Recycle(*_buttons.back().view);
        _buttons.pop_back();
    }
    for (size_t j = 0; j < listed.size(); ++j) {
        if (j < _buttons.size()) {
            _buttons[j].itemId = listed[j]->id;
        } else {
            auto& spawned = ObjectPoolExtensions::Spawn<CustomizeMenuItemView>(
                _view.ItemTemplate(), &_view.ContainerTransform(), Vector3(0), PoolParams::None);
            _buttons.push_back({.view = &spawned, .itemId = listed[j]->id});
        }
        // A reused button keeps the handler, and the name, of its last item until this one replaces them.
        _buttons[j].view->OnClick = [this, id = listed[j]->id] { OnSelect(id); };
        _buttons[j].view->Object().SetName(listed[j]->id.ToString());
    }
    if (listed.empty()) return;

    DbEntityId chosen = _model.GetActiveItemId(groupId);
    // An active item that is the group's default gives way to the first listed one, so
    // `SelectItem` then receives an item other than the active one, unless the default is itself
    // first in the list.
    if (chosen == _configs.Get<ItemGroupDefinition>(groupId).defaultItemId) chosen = listed.front()->id;
    OnSelect(chosen);
    UpdateItems();
}

void CustomizeMenuMediator::OnSelect(const DbEntityId& itemId) {
    if (SelectItem) SelectItem(itemId);
    const RoomItemDefinition& item = _configs.Get<RoomItemDefinition>(itemId);
    // A new item that is still too dear is not marked as seen by being selected, so its dot can
    // still appear once the balance suffices.
    if (IsNewWithinReach(item, _model, _finance)) {
        _model.SetItemWasSeen(itemId);
        if (ItemWasSeen) ItemWasSeen(item.groupId);
        for (const ButtonData& button : _buttons)
            if (button.itemId == itemId) button.view->SetNewIndicator(false);
    }
    for (const ButtonData& button : _buttons) button.view->SetIsOn(button.itemId == itemId);
}

void CustomizeMenuMediator::UpdateItems() {
    const std::vector<const RoomItemDefinition*> listed = ListedItems();
    const DbEntityId active = _model.GetActiveItemId(_selectedGroup);
    for (size_t i = 0; i < _buttons.size() && i < listed.size(); ++i) {
        const RoomItemDefinition& item = *listed[i];
        CustomizeMenuItemView& view = *_buttons[i].view;
        view.SetSprite(_assets.GetSprite(item.Icon()));
        // Cleared on each button first, since the loop below only ever sets one mark. If the
        // active item is not in the list, no button has a mark.
        view.SetCheckMark(false);
        if (_model.GetMaxLevel(item.id) == 1) {
            view.HidePrice();
            view.SetNewIndicator(false);
        } else {
            view.SetNewIndicator(IsNewWithinReach(item, _model, _finance));
            view.SetPrice(_finance.GetLabel(item.Price(), LabelOptions::Default));
        }
    }
    for (const ButtonData& button : _buttons) {
        if (button.itemId == active) {
            button.view->SetCheckMark(true);
            break;
        }
    }
}

// Items come in table order, so repeated calls for one group give the same sequence. The pointers
// lead into the configuration table and own nothing.
std::vector<const RoomItemDefinition*> CustomizeMenuMediator::ListedItems() const {
    std::vector<const RoomItemDefinition*> listed;
    for (const RoomItemDefinition& item : _configs.All<RoomItemDefinition>())
        if (item.groupId == _selectedGroup && item.purchasable) listed.push_back(&item);
    return listed;
}

}  // namespace Purrbit
