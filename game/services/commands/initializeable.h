// The contract of a service that has start-up work and reports its outcome through an event.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"

namespace Purrbit {

class IInitializeable {
public:
    /// True for success. Raised on the main thread, once for each `Initialize`.
    Event<bool> Initialized;

    virtual ~IInitializeable() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
};

}  // namespace Purrbit
