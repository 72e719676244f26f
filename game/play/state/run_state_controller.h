// Holds the run's state, and with it the time scale: time stops in `OneActionHappens` and runs in every other state.
#pragma once

#include "game/play/state/run_state_type.h"
#include "platform/runtime/event.h"

namespace Quorvel {
class IScreenManager;
}

namespace Purrbit {

class RunStateController final : public Tracked {
public:
    /// After each real change, with the new state.
    Event<RunStateType> OnGameStateChange;

    explicit RunStateController(IScreenManager& screens) : _screens(screens) {}

    RunStateType CurrentState() const { return _currentState; }
    /// Only one step is remembered.
    RunStateType PreviousState() const { return _previousState; }
    /// True in the states in which no window may open: a transition, a choice or another window is under way.
    bool IsBusy() const;

    /// Setting the current state again does nothing at all.
    void SetCurrentState(RunStateType state);
    void SetBeforeState() { SetCurrentState(_previousState); }

private:
    IScreenManager& _screens;
    RunStateType _currentState = RunStateType::Menu;
    RunStateType _previousState = RunStateType::Menu;
};

}  // namespace Purrbit
