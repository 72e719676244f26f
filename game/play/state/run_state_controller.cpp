#include "game/play/state/run_state_controller.h"

#include "framework/ui/screens/i_screen_manager.h"
#include "game/screens/main/main_screen.h"
#include "platform/runtime/time.h"

namespace Purrbit {

bool RunStateController::IsBusy() const {
    switch (_currentState) {
        case RunStateType::WaitMove:
        case RunStateType::WaitDeathChoice:
        case RunStateType::OneActionHappens: return true;
        default: return false;
    }
}

void RunStateController::SetCurrentState(RunStateType state) {
    if (state == _currentState) return;

    // The checkpoint's pause takes the main screen off the stack for a while; the change goes on without it.
    if (_screens.IsInStack<MainScreen>()) {
        if (MainScreen* mainScreen = _screens.GetFromStack<MainScreen>()) {
            mainScreen->SetSeasonActivityState(state == RunStateType::Menu);
        }
    }
    Time::SetScale(state == RunStateType::OneActionHappens ? 0.0f : 1.0f);

    _previousState = std::exchange(_currentState, state);
    OnGameStateChange.Raise(state);
}

}  // namespace Purrbit
