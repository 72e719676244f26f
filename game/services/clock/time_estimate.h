// A confirmed time and the moment since boot at which it held. The time since boot goes on through sleep, stalls and
// advertisements, and the player cannot set it, so the two give the time until the next reboot.
#pragma once

#include <optional>

#include "game/shell/purrbit.h"
#include "platform/runtime/date_time.h"

namespace Purrbit {

struct TimeEstimate {
    DateTime confirmedUtc;
    TimeSpan confirmedSinceBoot{};

    /// Takes `utc` to be the time at this moment.
    static TimeEstimate StartingAt(DateTime utc);

    /// From the preference store; none when it is absent or damaged.
    static std::optional<TimeEstimate> Load();
    /// Deletes a stored estimate that another version of the game has written.
    static void DropIfOutdated();
    /// Keeps whole seconds of the time since boot.
    void Store() const;

    /// True when the device has been up for less time than it had been then.
    bool IsFromEarlierBoot() const;
    DateTime Now() const;
};

}  // namespace Purrbit
