// Where the engine gets the time from: the machine, or a clock that moves only when told to.
#pragma once

#include "platform/runtime/date_time.h"

namespace Platform {

class IClock {
public:
    virtual ~IClock() = default;

    /// Never goes back, and stands still while the device sleeps. Frames are timed by it.
    virtual TimeSpan Steady() const = 0;
    /// Goes on while the device sleeps.
    virtual TimeSpan SinceBoot() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// Local time minus UTC at that moment.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
};

class SystemClock final : public IClock {
public:
    TimeSpan Steady() const override;
    TimeSpan SinceBoot() const override;
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
};

class VirtualClock final : public IClock {
public:
    /// A sixtieth of a second, rounded up so that sixty frames make a whole second.
    static constexpr TimeSpan Frame{166'667};

    /// Noon of 2030-01-01, an hour after boot, with local time equal to UTC.
    VirtualClock();

    TimeSpan Steady() const override { return _steady; }
    TimeSpan SinceBoot() const override { return _sinceBoot; }
    DateTime UtcNow() const override { return _utc; }
    TimeSpan UtcOffset(DateTime) const override { return _utcOffset; }

    void Advance(TimeSpan span);
    /// As if the device slept: moves the wall and boot clocks only.
    void Skip(TimeSpan span);

    void SetUtc(DateTime utc) { _utc = utc; }
    void SetSinceBoot(TimeSpan sinceBoot) { _sinceBoot = sinceBoot; }
    void SetUtcOffset(TimeSpan offset) { _utcOffset = offset; }

private:
    TimeSpan _steady{};
    TimeSpan _sinceBoot;
    DateTime _utc;
    TimeSpan _utcOffset{};
};

}  // namespace Platform
