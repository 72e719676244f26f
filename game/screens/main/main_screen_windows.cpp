#include "game/play/state/run_state_controller.h"
#include "game/screens/main/main_screen.h"

namespace Purrbit {

Task<> MainScreen::PauseForAsync(std::function<Task<>()> window) {
    if (_runState.IsBusy()) co_return;
    _runState.SetCurrentState(RunStateType::OneActionHappens);
    try {
        co_await window();
    } catch (...) {
        ResumeRun();
        throw;
    }
    ResumeRun();
}

void MainScreen::ResumeRun() {
    // Something that happened meanwhile has chosen the state, and keeps it.
    if (_runState.CurrentState() == RunStateType::OneActionHappens) _runState.SetBeforeState();
}

}  // namespace Purrbit
