#include "game/screens/bank/bank_screen.h"

#include <algorithm>

#include "framework/client/bank/i_bank_item_controller.h"
#include "framework/client/bank/ui/bank_category_widget.h"
#include "framework/client/bank/ui/i_bank_item_view_factory.h"
#include "framework/engine/ui/ui_extensions.h"
#include "game/screens/bank/bank_tile_widget.h"

namespace Purrbit {

BankScreen::BankScreen(BankView& view, IBankItemViewFactory& viewFactory, IBankItemController& bankController)
    : _view(view), _viewFactory(viewFactory), _bankController(bankController) {
    _view.CloseClick.Subscribe(this, &BankScreen::GoBack);
}

Task<> BankScreen::ShowAsync() {
    _itemPurchased = _bankController.ItemPurchased.Subscribe([this](const BankItemDefinition&) { UpdateItems(); });
    try {
        UpdateItems();
        UIExtensions::RecursiveUpdateLayout(_view);
    } catch (...) {
        // The window does not open, and must leave nothing behind that a later showing would find.
        _itemPurchased.Disconnect();
        ReleaseItems();
        throw;
    }
    return _view.ShowAsync(UIShowFlags::BringToFront);
}

Task<> BankScreen::HideAsync() {
    _itemPurchased.Disconnect();
    ReleaseItems();
    return _view.HideAsync(UIHideFlags::None);
}

void BankScreen::UpdateItems() {
    std::vector<const BankItemDefinition*> visible;
    for (const BankItemDefinition* item : _bankController.GetVisibleItems()) visible.push_back(item);

    std::erase_if(_spawnedItems, [&](const auto& spawned) {
        if (std::ranges::find(visible, spawned.first) != visible.end()) return false;
        if (spawned.second) spawned.second->BuyClick = nullptr;
        _viewFactory.DestroyView(spawned.second);
        return true;
    });

    for (const BankItemDefinition* item : visible) {
        const bool shown =
            std::ranges::any_of(_spawnedItems, [item](const auto& spawned) { return spawned.first == item; });
        if (shown) continue;
        BankCategoryWidget& category = _view.GetCategory(item->categoryId);
        BankItemWidget* widget = _viewFactory.CreateView(*item, category.Root().Object());
        if (!widget) continue;
        // A pooled widget keeps whatever its last user set, so this replaces it.
        widget->BuyClick = [controller = &_bankController, item] {
            controller->BuyItemAsync(*item, PurchaseOptions::EnableNotifications).Forget();
        };
        _spawnedItems.emplace_back(item, *widget);
    }
    ShowWaitingItems();
    UIExtensions::RecursiveUpdateLayout(_view);
}

void BankScreen::ShowWaitingItems() {
    // A gift just taken stays in its place, but tells how long it is until the next one; a pooled widget forgets
    // the wait of its last user.
    for (const auto& [item, widget] : _spawnedItems) {
        auto* tile = dynamic_cast<BankTileWidget*>(widget.Get());
        if (!tile) continue;
        float remaining = 0;
        tile->SetWaiting(_bankController.CanPurchase(*item, remaining) ? 0 : remaining);
    }
}

void BankScreen::ReleaseItems() {
    for (const auto& [item, widget] : std::exchange(_spawnedItems, {})) {
        if (widget) widget->BuyClick = nullptr;
        _viewFactory.DestroyView(widget);
    }
}

}  // namespace Purrbit
