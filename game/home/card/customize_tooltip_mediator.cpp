/*
 * Puts the card into one of three states: buy, use or used. `UpdateView` chooses the state from
 * the model, and the button's handler leads to `BuyItemAsync` or `UseItem`, which move the card on
 * to the next one. `OnChange` then tells the owner that the model has changed.
 */
#include "game/home/card/customize_tooltip_mediator.h"

#include "framework/assets/asset_provider.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/finance/label_options.h"
#include "framework/db/game_configs.h"
#include "game/home/card/customize_tooltip_view.h"
#include "game/home/definitions/home_definitions.h"
#include "game/home/items/home_items_controller.h"
#include "game/home/model/home_model.h"
#include "game/home/screen/home_windows.h"
#include "platform/assets/localization.h"

namespace Purrbit {

CustomizeTooltipMediator::CustomizeTooltipMediator(CustomizeTooltipView& view, const IGameConfigs& configs,
                                                   IHomeModel& model, IFinanceProcessor& finance,
                                                   IAssetProvider& assets, HomeItemsController& items,
                                                   IScreenManager& screens, const HomeWindows& windows)
    : _view(view),
      _configs(configs),
      _model(model),
      _finance(finance),
      _assets(assets),
      _items(items),
      _screens(screens),
      _windows(windows) {
    // The settings can change the language while the card shows: its main button follows.
    _relocalized = Localization::Relocalized().Subscribe([this] {
        // Until an item is chosen there is no id to look up in the configs.
        if (!_currentItem.IsEmpty()) UpdateView();
    });
}

void CustomizeTooltipMediator::Show() {
    _view.ShowAsync(UIShowFlags::BringToFront).Forget();
}

void CustomizeTooltipMediator::Hide() {
    _view.HideAsync(UIHideFlags::None).Forget();
}

void CustomizeTooltipMediator::ChangeItem(const DbEntityId& itemId) {
    // The id survives `Hide`, so choosing the same item again does not bring the card back; `Show`
    // does.
    if (itemId == _currentItem) return;
    _currentItem = itemId;
    _view.ShowAsync(UIShowFlags::BringToFront).Forget();
    UpdateView();
}

void CustomizeTooltipMediator::UpdateView() {
    const RoomItemDefinition& item = _configs.Get<RoomItemDefinition>(_currentItem);
    _view.SetLabel(item.titleTerm);
    // Undoes what the previous item may have left, such as the disabled button and check mark from
    // `ShowUsed`. The branches below set only what differs.
    _view.SetButtonInteractable(true);
    _view.HidePrice();
    _view.SetSprite(_assets.GetSprite(item.Icon()));
    _view.SetCheckMark(false);

    // A highest level of 0 is treated as not bought. At level 1, the card says used if the item is
    // the active one of its group, and use if another is.
    if (_model.GetMaxLevel(item.id) != 0) {
        if (_model.GetActiveItemId(item.groupId) == item.id) {
            ShowUsed();
            return;
        }
        ShowUse(item.id);
        return;
    }
    _view.SetPrice(_finance.GetLabel(item.Price(), LabelOptions::Default));
    _view.SetMainButton(Localization::Translate(BuyTerm), _view.BuyColor());
    // Captures the definition by reference, so it must stay in the configs for as long as this
    // handler can run.
    _view.OnClick = [this, &item] { BuyItemAsync(item).Forget(); };
}

void CustomizeTooltipMediator::UseItem(const DbEntityId& itemId) {
    _items.SetActiveItem(itemId, 1);
    const auto pairs = _model.GetActiveItemsIds();
    // The model is asked whether the item really became active; if not, the card stays as it was
    // and `OnChange` is not called.
    if (std::ranges::none_of(pairs, [&itemId](const auto& pair) { return pair->itemId == itemId; })) return;
    ShowUsed();
    if (OnChange) OnChange();
}

Task<> CustomizeTooltipMediator::BuyItemAsync(const RoomItemDefinition& itemDefinition) {
    // A copy, held across the waits below.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::shared_ptr<IPrice> price = itemDefinition.Price();
    if (!_finance.IsEnough(price)) {
        co_await _windows.showBankAndWait(_screens);
        // The bank can be closed without enough being gained, so the price is checked again before
        // anything is taken.
        if (!_finance.IsEnough(price)) co_return;
    }
    // Payment comes first: if it throws, the item is not added.
    co_await _finance.ProcessAsync(price);
    _model.UpgradeOrAddItem(itemDefinition.id, 1);
    // The card may show another item by now; only the bought one's card changes.
    if (_currentItem == itemDefinition.id) {
        _view.HidePrice();
        ShowUse(itemDefinition.id);
    }
    // Called even when the card has moved on, since the model has changed either way.
    if (OnChange) OnChange();
}

// Leaves `OnClick` as it is; the disabled button is what keeps it from running.
void CustomizeTooltipMediator::ShowUsed() {
    _view.SetCheckMark(true);
    _view.SetMainButton(Localization::Translate(UsedTerm), _view.UsedColor());
    _view.SetButtonInteractable(false);
}

void CustomizeTooltipMediator::ShowUse(const DbEntityId& itemId) {
    _view.SetMainButton(Localization::Translate(UseTerm), _view.UseColor());
    _view.OnClick = [this, itemId] { UseItem(itemId); };
}

}  // namespace Purrbit
