// Drives the home room's main menu: play switches the game to the run; customise is passed on to the home screen.
#pragma once

#include <functional>

#include "game/shell/purrbit.h"
#include "platform/runtime/handle.h"

namespace Purrbit {

class IGameStateController;
class MainMenuView;

class MainMenuMediator final : public Tracked {
public:
    /// A single handler.
    std::function<void()> CustomiseClick;

    MainMenuMediator(MainMenuView& view, IGameStateController& gameStateController);

    void Show();
    void Hide();
    void PlayClick();

    MainMenuView& View() const { return _view; }

private:
    MainMenuView& _view;
    IGameStateController& _gameStateController;
};

}  // namespace Purrbit
