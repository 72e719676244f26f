/*
 * Turns the system's clocks into ticks, and moves a virtual clock by hand.
 */
#include "platform/runtime/clock.h"

#include <ctime>

namespace Platform {

using namespace std::chrono;

TimeSpan SystemClock::Steady() const {
    return duration_cast<TimeSpan>(steady_clock::now().time_since_epoch());
}

TimeSpan SystemClock::SinceBoot() const {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return duration_cast<TimeSpan>(seconds(time.tv_sec) + nanoseconds(time.tv_nsec));
}

DateTime SystemClock::UtcNow() const {
    // The system clock counts from 1970 and DateTime from the year 1, so the epoch's ticks are
    // added.
    return DateTime{DateTime::UnixEpochTicks} + duration_cast<TimeSpan>(system_clock::now().time_since_epoch());
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
    const std::time_t moment = utc.UnixSeconds();
    std::tm local{};
    // If the conversion to local time fails, the offset is zero.
    return localtime_r(&moment, &local) ? seconds(local.tm_gmtoff) : 0s;
}

VirtualClock::VirtualClock() : _sinceBoot(1h), _utc(DateTime::FromDate(2030y / January / 1, 12h)) {}

void VirtualClock::Advance(TimeSpan span) {
    _steady += span;
    // Moves the other two clocks along; calling Skip alone leaves the steady clock behind, as
    // sleep does.
    Skip(span);
}

void VirtualClock::Skip(TimeSpan span) {
    _sinceBoot += span;
    _utc = _utc + span;
}

}  // namespace Platform
