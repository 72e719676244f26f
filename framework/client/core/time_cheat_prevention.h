// The trusted clock, which the player cannot wind forward. The game provides it.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/task.h"

namespace Quorvel {

class ITimeCheatPrevention {
public:
    virtual ~ITimeCheatPrevention() = default;

    virtual DateTime GetDateTimeUTC() const = 0;
    /// Completes when the clock has its first time.
    virtual Task<> InitializeAsync(CancellationToken token) = 0;
};

}  // namespace Quorvel
