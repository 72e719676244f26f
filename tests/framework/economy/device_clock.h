// A trusted clock that trusts the engine's.
#pragma once

#include "framework/client/core/time_cheat_prevention.h"
#include "platform/container/contracts.h"
#include "platform/runtime/tasks.h"
#include "platform/runtime/time.h"

namespace Quorvel::EconomyTesting {

// AsInterfaces binds it under the interfaces listed here, so a service that asks for
// ITimeCheatPrevention gets engine time.
struct DeviceClock final : ITimeCheatPrevention {
    using Interfaces = InterfaceList<ITimeCheatPrevention>;

    DateTime GetDateTimeUTC() const override { return Time::UtcNow(); }
    // Already complete when returned, so awaiting the clock's start never suspends.
    Task<> InitializeAsync(CancellationToken) override { return Tasks::Completed(); }
};

}  // namespace Quorvel::EconomyTesting
