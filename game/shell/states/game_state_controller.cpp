/*
 * Both switches go through one template, which covers the change with the loading screen: it shows
 * the screen, waits until the state machine has entered the wanted state, then hides it.
 */
#include "game/shell/states/game_state_controller.h"

#include "framework/client/game_states/game_state_machine.h"
#include "game/home/state/home_game_state.h"
#include "game/play/run_game_state.h"
#include "game/shell/loading/loading_screen.h"

namespace Purrbit {

Task<> GameStateController::SwitchToHomeStateAsync(CancellationToken token) {
    return SwitchToAsync<HomeGameState>(std::move(token));
}

Task<> GameStateController::SwitchToPlayRunStateAsync(CancellationToken token) {
    return SwitchToAsync<RunGameState>(std::move(token));
}

template <class TState>
Task<> GameStateController::SwitchToAsync(CancellationToken token) {
    _loadingScreen.Show();
    co_await _gameStateMachine.EnterAsync<TState>(token);
    // Skipped when entering throws, hence the screen that stays.
    _loadingScreen.Hide();
}

}  // namespace Purrbit
