// Dates and spans of time as 64-bit counts of ticks. Arithmetic saturates, since stored dates may hold anything.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// One tick is 100 nanoseconds. Whole `std::chrono` durations convert to it implicitly.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

double ToSeconds(TimeSpan span);

/// Rounds to the nearest tick. NaN gives zero.
TimeSpan FromSeconds(double seconds);

/// Ticks since the start of 0001-01-01. Whether it is UTC or local time is up to its holder.
struct DateTime {
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    /// The last tick of the year 9999.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;

    static DateTime FromDate(std::chrono::year_month_day date, TimeSpan timeOfDay = {});
    /// None outside the years 1 to 9999.
    static std::optional<DateTime> FromUnixSeconds(int64_t seconds);
    /// Reads "2030-01-01T12:00:00", with or without a closing "Z".
    static std::optional<DateTime> Parse(std::string_view text);

    int64_t UnixSeconds() const;
    std::chrono::year_month_day Calendar() const;
    TimeSpan TimeOfDay() const;
    /// The midnight that began this day.
    DateTime Date() const;
    /// "2030-01-01T12:00:00"
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;
};

DateTime operator+(DateTime date, TimeSpan span);
DateTime operator-(DateTime date, TimeSpan span);
TimeSpan operator-(DateTime later, DateTime earlier);

}  // namespace Platform
