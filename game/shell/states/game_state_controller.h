// Moves the game between the run and the home room, behind the loading screen.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/container/contracts.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Quorvel {
class IGameStateMachine;
}

namespace Purrbit {

class LoadingScreen;

/// After a switch that fails the loading screen stays.
class IGameStateController {
public:
    virtual ~IGameStateController() = default;

    virtual Task<> SwitchToHomeStateAsync(CancellationToken token) = 0;
    virtual Task<> SwitchToPlayRunStateAsync(CancellationToken token) = 0;
};

class GameStateController final : public IGameStateController, public Tracked {
public:
    using Interfaces = InterfaceList<IGameStateController>;

    GameStateController(IGameStateMachine& gameStateMachine, LoadingScreen& loadingScreen)
        : _gameStateMachine(gameStateMachine), _loadingScreen(loadingScreen) {}

    Task<> SwitchToHomeStateAsync(CancellationToken token) override;
    Task<> SwitchToPlayRunStateAsync(CancellationToken token) override;

private:
    template <class TState>
    Task<> SwitchToAsync(CancellationToken token);

    IGameStateMachine& _gameStateMachine;
    LoadingScreen& _loadingScreen;
};

}  // namespace Purrbit
