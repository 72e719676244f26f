// Moves a system from state to state. A transition begins a frame after it is asked for, awaits the old state's exit
// and then the new one's entry. Transitions are neither queued nor rolled back.
#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <optional>

#include "framework/states/state_contracts.h"
#include "framework/states/state_helpers.h"
#include "platform/runtime/event.h"

namespace Quorvel {

/// The old state or null, the new one, and the payload if there is one.
template <class TState>
using StateChangedEvent = Event<TState*, TState&, const std::any&>;

/// An interface that extends this one derives from it virtually, as `BaseStateMachine` does.
template <class TState>
class IStateMachine {
public:
    /// Before the old state is left.
    StateChangedEvent<TState> OnBeforeStateChanged;
    /// After the new state's entry has ended.
    StateChangedEvent<TState> OnAfterStateChanged;

    virtual ~IStateMachine() = default;

    /// The most derived class; none before the first transition.
    virtual std::optional<std::type_index> CurrentStateType() const = 0;
    /// Null before the first transition, and once the state has been destroyed.
    virtual TState* CurrentState() const = 0;

    /// Only for exactly that class.
    template <std::derived_from<TState> T>
    bool IsActive() const {
        return CurrentStateType() == std::type_index(typeid(T));
    }

    /// Does nothing if `T` is current when the transition begins.
    template <std::derived_from<TState> T>
        requires std::derived_from<T, IEnterState>
    Task<> EnterAsync(CancellationToken token = {}) {
        return TransitionAsync(typeid(T), {}, token, [token](TState& state) -> Task<> {
            auto* enterable = dynamic_cast<IEnterState*>(&state);
            return enterable ? enterable->OnEnterAsync(token) : Task<>();
        });
    }

    template <std::derived_from<TState> T, class TPayload>
        requires std::derived_from<T, IPayloadedState<TPayload>>
    Task<> EnterAsync(TPayload payload, CancellationToken token = {}) {
        return TransitionAsync(typeid(T), payload, token, [payload, token](TState& state) {
            auto* payloaded = dynamic_cast<IPayloadedState<TPayload>*>(&state);
            if (!payloaded) StateHelpers::ThrowNotPayloaded(typeid(state), typeid(TPayload));
            return payloaded->OnEnterAsync(payload, token);
        });
    }

protected:
    /// Gives no task for a state that has no entry.
    using EnterStep = std::function<Task<>(TState&)>;

    virtual Task<> TransitionAsync(std::type_index stateType, std::any payload, CancellationToken token,
                                   EnterStep enter) = 0;
};

namespace StateMachineExtensions {

/// Whether the current state is a `T`, by derivation too.
template <class T, class TState>
bool IsActive(const IStateMachine<TState>& machine) {
    return dynamic_cast<const T*>(machine.CurrentState()) != nullptr;
}

}  // namespace StateMachineExtensions
}  // namespace Quorvel
