// Durations as text for the player, with the units in the current language.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/quorvel.h"
#include "platform/runtime/date_time.h"

namespace Quorvel::TimeExtensions {

/// In seconds.
inline constexpr int Minute = 60;
inline constexpr int Hour = 3600;
inline constexpr int Day = 86'400;

/// The terms of the units.
inline constexpr std::string_view CommonDay = "timer/d";
inline constexpr std::string_view CommonHour = "timer/h";
inline constexpr std::string_view CommonMinute = "timer/m";
inline constexpr std::string_view CommonSecond = "timer/s";

inline constexpr std::string_view InfinitiveSign = "∞";

/// The two largest units: "1d 4h", "2h 0m", "3m 20s" or "59s". With `canBeShort`, exact hours or minutes stand alone.
std::string ToLocalizedFormattedString(TimeSpan duration, bool canBeShort);
inline std::string ToFormattedString(TimeSpan duration, bool canBeShort) {
    return ToLocalizedFormattedString(duration, canBeShort);
}

/// The same, to the nearest millisecond. The type's largest finite value gives "∞".
std::string SecondsToTime(float seconds, bool canBeShort);
std::string SecondsToTime(double seconds, bool canBeShort);
inline std::string SecondsToLocalizedTime(float seconds) {
    return SecondsToTime(seconds, true);
}
inline std::string SecondsToLocalizedTime(double seconds) {
    return SecondsToTime(seconds, true);
}

/// Hours and minutes: "02:05".
std::string SecondsToHours(float seconds);
/// Minutes and seconds: "02:05".
std::string SecondsToMinutes(float seconds);
/// "2:05"
std::string SecondsToMinutesNoZeroMin(float seconds);

/// "2 m"
std::string SecondsToLocalizedMinutes(float seconds);
std::string MinutesToLocalizedMinutes(int minutes);

}  // namespace Quorvel::TimeExtensions
