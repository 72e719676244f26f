/*
 * Takes both click handlers of the main menu's view and passes Show and Hide on to it.
 */
#include "game/home/screen/main_menu_mediator.h"

#include "game/home/screen/main_menu_view.h"
#include "game/shell/states/game_state_controller.h"

namespace Purrbit {

MainMenuMediator::MainMenuMediator(MainMenuView& view, IGameStateController& gameStateController)
    : _view(view), _gameStateController(gameStateController) {
    _view.PlayClick = [this] { PlayClick(); };
    // CustomiseClick is read at each click, since HomeScreen assigns it after this constructor has
    // run.
    _view.CustomizeClick = [this] {
        if (CustomiseClick) CustomiseClick();
    };
}

void MainMenuMediator::Show() {
    _view.Show();
}

void MainMenuMediator::Hide() {
    _view.Hide();
}

void MainMenuMediator::PlayClick() {
    _gameStateController.SwitchToPlayRunStateAsync({}).Forget();
}

}  // namespace Purrbit
