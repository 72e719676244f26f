/*
 * Writes durations in two styles. The unit style splits whole seconds into translated parts, and
 * SecondsToTime joins it after rounding to milliseconds. The clock style floors to whole seconds
 * and pads with TwoDigits, without translation.
 */
#include "framework/client/text/time_extensions.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "framework/core/math/math_ex.h"
#include "platform/assets/localization.h"

namespace Quorvel::TimeExtensions {
namespace {

using namespace std::chrono_literals;

constexpr double MillisecondsPerSecond = 1000;

std::string WithUnit(int64_t count, std::string_view term) {
    return fmt::format("{0}{1}", count, Localization::Translate(term));
}

/// The sign is not one of the digits: "-05".
std::string TwoDigits(int number) {
    // The width in {:02} would count the sign and give "-5", so the sign is written apart.
    return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

template <class Seconds>
std::string FormatSeconds(Seconds seconds, bool canBeShort) {
    // Compared in the caller's own type, because the largest float widened to double is not the
    // largest double.
    if (seconds == std::numeric_limits<Seconds>::max()) return std::string(InfinitiveSign);
    // Rounding can reach the next unit: 59.9999 becomes 60 and is shown as a minute, not as 59
    // seconds.
    const double rounded = std::round(seconds * MillisecondsPerSecond) / MillisecondsPerSecond;
    return ToFormattedString(FromSeconds(rounded), canBeShort);
}

}  // namespace

std::string ToLocalizedFormattedString(TimeSpan duration, bool canBeShort) {
    const int64_t seconds = duration / 1s;
    const auto part = [seconds](int unit, int within, std::string_view term) {
        // The remainder drops the larger units and the division the smaller: for minutes, 3800 %
        // 3600 / 60 is 3.
        return WithUnit(seconds % within / unit, term);
    };
    // Tests the duration itself, not the cut seconds, so an hour and 200 ms is not exact and gives
    // "1h 0m".
    const auto isShort = [=](int unit) { return canBeShort && duration % (unit * 1s) == 0s; };

    // Days ignore `canBeShort`: exactly one day is "1d 0h".
    if (seconds >= Day) return WithUnit(seconds / Day, CommonDay) + " " + part(Hour, Day, CommonHour);
    if (seconds >= Hour)
        return part(Hour, Day, CommonHour) + (isShort(Hour) ? "" : " " + part(Minute, Hour, CommonMinute));
    if (seconds >= Minute)
        return part(Minute, Hour, CommonMinute) + (isShort(Minute) ? "" : " " + part(1, Minute, CommonSecond));
    return part(1, Minute, CommonSecond);
}

std::string SecondsToTime(float seconds, bool canBeShort) {
    return FormatSeconds(seconds, canBeShort);
}

std::string SecondsToTime(double seconds, bool canBeShort) {
    return FormatSeconds(seconds, canBeShort);
}

std::string SecondsToHours(float seconds) {
    const int whole = MathEx::FloorToInt(seconds);
    // Hours do not wrap at a day: 90000 seconds give "25:00".
    return TwoDigits(whole / Hour) + ":" + TwoDigits(whole % Hour / Minute);
}

std::string SecondsToMinutes(float seconds) {
    const int whole = MathEx::FloorToInt(seconds);
    return TwoDigits(whole / Minute) + ":" + TwoDigits(whole % Minute);
}

std::string SecondsToMinutesNoZeroMin(float seconds) {
    const int whole = MathEx::FloorToInt(seconds);
    return std::to_string(whole / Minute) + ":" + TwoDigits(whole % Minute);
}

std::string SecondsToLocalizedMinutes(float seconds) {
    // Leftover seconds are dropped, so 179 gives 2 minutes.
    return MinutesToLocalizedMinutes(MathEx::FloorToInt(seconds) / Minute);
}

std::string MinutesToLocalizedMinutes(int minutes) {
    return fmt::format("{0} {1}", minutes, Localization::Translate(CommonMinute));
}

}  // namespace Quorvel::TimeExtensions
