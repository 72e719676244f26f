#include "game/home/screen/home_screen.h"

#include "game/home/screen/main_menu_mediator.h"
#include "game/home/screen/top_panel_mediator.h"

namespace Purrbit {

HomeScreen::HomeScreen(MainMenuMediator& mainMenu, TopPanelMediator& topPanel)
    : _mainMenu(mainMenu), _topPanel(topPanel) {}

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
