// The bank: every offer that the shop lets the player see, each as a widget under its category, bought from its
// button. The widgets live only while the window shows, and each purchase, from anywhere, refreshes them.
#pragma once

#include <utility>
#include <vector>

#include "framework/ui/screens/ui_screen.h"
#include "game/screens/bank/bank_view.h"

namespace Quorvel {
class BankItemWidget;
class IBankItemController;
class IBankItemViewFactory;
struct BankItemDefinition;
}  // namespace Quorvel

namespace Purrbit {

class BankScreen final : public UIScreen<> {
public:
    BankScreen(BankView& view, IBankItemViewFactory& viewFactory, IBankItemController& bankController);

    ScreenStyle Style() const override { return ScreenStyle::HandleAndroidBackButton; }

private:
    Task<> ShowAsync() override;
    Task<> HideAsync() override;

    /// Only offers that appear or disappear change.
    void UpdateItems();
    /// Each shown offer that cannot be bought again yet counts down to when it can.
    void ShowWaitingItems();
    /// Hands every widget back to the factory.
    void ReleaseItems();

    BankView& _view;
    IBankItemViewFactory& _viewFactory;
    IBankItemController& _bankController;

    /// In the order in which they were made. Rows of the tables outlive the window.
    std::vector<std::pair<const BankItemDefinition*, Handle<BankItemWidget>>> _spawnedItems;
    /// To the shop's purchases, while the window shows.
    Connection _itemPurchased;
};

}  // namespace Purrbit
