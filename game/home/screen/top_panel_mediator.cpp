/*
 * Links the top panel's view to the soft currency balance and to the two windows. Show and Hide
 * must be paired, as they add and remove the balance listener.
 */
#include "game/home/screen/top_panel_mediator.h"

#include "framework/client/finance/i_finance_model.h"
#include "game/home/screen/home_windows.h"
#include "game/home/screen/top_panel_view.h"

namespace Purrbit {

TopPanelMediator::TopPanelMediator(TopPanelView& view, IScreenManager& screens, IFinanceModel& finance,
                                   const HomeWindows& windows)
    : _view(view), _screens(screens), _finance(finance) {
    // Copies the function, so the click does not depend on `windows` outliving the constructor.
    _view.SettingsClick = [this, show = windows.showSettingsAndWait] { show(_screens).Forget(); };
    _view.BuyFishClick = [this, show = windows.showBankAndWait] { show(_screens).Forget(); };
}

void TopPanelMediator::Show() {
    _view.Show();
    _finance.AddResourceChanged(GameResourceId::SoftCurrency(), this,
                                [this](const GameResourceId&, double) { UpdateView(); });
    // Fills in the count at once instead of waiting for the next change.
    UpdateView();
}

void TopPanelMediator::Hide() {
    _view.Hide();
    _finance.RemoveResourceChanged(GameResourceId::SoftCurrency(), this);
}

void TopPanelMediator::UpdateView() {
    _view.SetSoftCountText(_finance.Soft());
}

}  // namespace Purrbit
