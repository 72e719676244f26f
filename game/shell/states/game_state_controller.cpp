#include "game/shell/states/game_state_controller.h"

#include "framework/client/game_states/game_state_machine.h"
#include "game/play/run_game_state.h"
#include "game/shell/loading/loading_screen.h"
#include "platform/runtime/errors.h"

namespace Purrbit {

Task<> GameStateController::SwitchToHomeStateAsync(CancellationToken) {
    // Nothing offers the home room yet: its state and scene come with it.
    _loadingScreen.Show();
    throw StateError("This build has no home room.");
    co_return;
}

Task<> GameStateController::SwitchToPlayRunStateAsync(CancellationToken token) {
    return SwitchToAsync<RunGameState>(std::move(token));
}

template <class TState>
Task<> GameStateController::SwitchToAsync(CancellationToken token) {
    _loadingScreen.Show();
    co_await _gameStateMachine.EnterAsync<TState>(token);
    _loadingScreen.Hide();
}

}  // namespace Purrbit
