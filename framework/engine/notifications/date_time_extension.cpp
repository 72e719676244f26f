/*
 * Tells whether a time falls in the night and finds the morning time that replaces it.
 */
#include "framework/engine/notifications/date_time_extension.h"

namespace Quorvel::DateTimeExtension {
namespace {

using namespace std::chrono_literals;

constexpr auto NightStart = 23h;
constexpr auto NightEnd = 8h;
constexpr auto Morning = 9h;
constexpr auto MorningEnd = 10h;

}  // namespace

bool IsNight(DateTime time) {
    // Joined by "or" because the night runs across midnight.
    return time.TimeOfDay() >= NightStart || time.TimeOfDay() < NightEnd;
}

DateTime ToMorningTime(DateTime time) {
    // 23:30 on the 1st gives one day ahead, so 09:00 on the 2nd; 02:00 on the 2nd stays on that
    // date.
    const std::chrono::days daysAhead(time.TimeOfDay() >= MorningEnd ? 1 : 0);
    return DateTime::FromDate(std::chrono::sys_days(time.Calendar()) + daysAhead, Morning);
}

}  // namespace Quorvel::DateTimeExtension
