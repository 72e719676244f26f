/*
 * Connects the home room's mediators by assigning their handlers in the constructor. Customising
 * shows the tab bar, the item list and the card; the chosen group then goes to the list, the
 * selected item to the card, and a change in the card makes the list update. Showing and hiding
 * the screen itself touches only the main menu and the top panel.
 */
#include "game/home/screen/home_screen.h"

#include "game/home/card/customize_tooltip_mediator.h"
#include "game/home/customisation/customize_menu_mediator.h"
#include "game/home/customisation/customize_tab_bar_mediator.h"
#include "game/home/screen/main_menu_mediator.h"
#include "game/home/screen/top_panel_mediator.h"

namespace Purrbit {

HomeScreen::HomeScreen(MainMenuMediator& mainMenu, TopPanelMediator& topPanel, CustomizeTabBarMediator& tabBar,
                       CustomizeMenuMediator& itemList, CustomizeTooltipMediator& card)
    : _mainMenu(mainMenu), _topPanel(topPanel), _tabBar(tabBar), _itemList(itemList), _card(card) {
    // The main menu is not hidden here, because its view hides itself once this handler returns.
    _mainMenu.CustomiseClick = [this] {
        _tabBar.Show();
        _itemList.Show();
        _card.Show();
    };
    _tabBar.TabChanged = [this](const DbEntityId& groupId) { _itemList.SetGroup(groupId); };
    _tabBar.TabClosed = [this] {
        _card.Hide();
        _itemList.Hide();
        _mainMenu.Show();
    };
    _itemList.SelectItem = [this](const DbEntityId& itemId) { _card.ChangeItem(itemId); };
    _itemList.ItemWasSeen = [this](const DbEntityId& groupId) { _tabBar.DecreaseNewItem(groupId); };
    _card.OnChange = [this] { _itemList.UpdateItems(); };
}

Task<> HomeScreen::ShowAsync() {
    _mainMenu.Show();
    _topPanel.Show();
    co_return;
}

Task<> HomeScreen::HideAsync() {
    _topPanel.Hide();
    _mainMenu.Hide();
    co_return;
}

}  // namespace Purrbit
