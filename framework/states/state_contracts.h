// What a state can do, and where a state machine gets its states from.
#pragma once

#include <typeindex>

#include "framework/core/quorvel.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Quorvel {

class IEnterState {
public:
    virtual ~IEnterState() = default;
    virtual Task<> OnEnterAsync(CancellationToken token) = 0;
};

class IExitState {
public:
    virtual ~IExitState() = default;
    virtual Task<> OnExitAsync(CancellationToken token) = 0;
};

template <class T>
class IPayloadedState {
public:
    virtual ~IPayloadedState() = default;
    virtual Task<> OnEnterAsync(T payload, CancellationToken token) = 0;
};

template <class TState>
class IStateFactory {
public:
    virtual ~IStateFactory() = default;
    /// The state, or null when there is none of that type. It lives elsewhere, and is `Tracked`.
    virtual TState* Create(std::type_index stateType) = 0;
};

}  // namespace Quorvel
