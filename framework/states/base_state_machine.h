// The state machine over a factory. It owns no state, and asks the factory again for the one that it leaves.
#pragma once

#include "framework/states/state_machine.h"
#include "platform/container/contracts.h"
#include "platform/runtime/tasks.h"

namespace Quorvel {

// Remembers the current state as a class and a handle, and replaces both in `TransitionAsync`. The
// class stays set even when the state object has ended, so the two can disagree.
template <class TState>
class BaseStateMachine : public virtual IStateMachine<TState>, public Tracked {
public:
    using Interfaces = InterfaceList<IStateMachine<TState>>;

    explicit BaseStateMachine(IStateFactory<TState>& stateFactory) : _stateFactory(stateFactory) {}

    std::optional<std::type_index> CurrentStateType() const override { return _currentStateType; }
    TState* CurrentState() const override { return _currentState.Get(); }

private:
    using typename IStateMachine<TState>::EnterStep;

    Task<> TransitionAsync(std::type_index stateType, std::any payload, CancellationToken token,
                           EnterStep enter) override;

    TState& Create(std::type_index stateType) {
        TState* state = _stateFactory.Create(stateType);
        if (!state) StateHelpers::ThrowNotFound(stateType);
        return *state;
    }

    // Gives the dynamic class, which may be derived from the type that was asked for.
    static std::type_index ClassOf(const TState& state) { return typeid(state); }

    IStateFactory<TState>& _stateFactory;
    std::optional<std::type_index> _currentStateType;
    Handle<TState> _currentState;
};

template <class TState>
Task<> BaseStateMachine<TState>::TransitionAsync(std::type_index stateType, std::any payload, CancellationToken token,
                                                 EnterStep enter) {
    co_await Tasks::NextFrame(token);
    // Checked after the wait, against the state that is current by then. A match ends the call
    // without raising events.
    if (_currentStateType == stateType) co_return;

    // Handles, since a state may end with its scene while a step is awaited.
    const Handle<TState> from = _currentStateType ? &Create(*_currentStateType) : nullptr;
    // Both look-ups throw before anything has changed, so an unknown type leaves the machine as it
    // was.
    const Handle<TState> to = Create(stateType);
    StateHelpers::LogChange(typeid(TState), from ? std::optional(ClassOf(*from)) : std::nullopt, ClassOf(*to));

    this->OnBeforeStateChanged.Raise(from.Get(), *to, payload);
    // On the first transition `from` is null, the cast gives null, and the exit step is skipped.
    if (auto* leaving = dynamic_cast<IExitState*>(from.Get())) co_await leaving->OnExitAsync(token);

    // Set between exit and entry: a failed exit keeps the old state current, while the entering
    // state already finds itself as `CurrentState`. If entering throws, the new state stays
    // current and `OnAfterStateChanged` is not raised.
    _currentStateType = ClassOf(*to);
    _currentState = to;
    if (const Task<> entering = enter(*to)) co_await entering;
    this->OnAfterStateChanged.Raise(from.Get(), *to, payload);
}

}  // namespace Quorvel
