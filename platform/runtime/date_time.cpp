/*
 * Converts between ticks since the year 1, calendar dates, Unix seconds and text. The calendar
 * functions go through ToSystemTime, which limits the ticks to the years 1 to 9999, while addition
 * and subtraction keep to the full 64-bit range and stop at its ends. A DateTime outside those
 * years can therefore exist and be compared, but it prints as the nearest valid moment.
 */
#include "platform/runtime/date_time.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace Platform {
namespace {

using namespace std::chrono;

constexpr int64_t TicksPerSecond = TimeSpan(1s).count();
constexpr int64_t Lowest = std::numeric_limits<int64_t>::min();
constexpr int64_t Highest = std::numeric_limits<int64_t>::max();

sys_time<TimeSpan> ToSystemTime(DateTime date) {
    return sys_time<TimeSpan>(
        TimeSpan(std::clamp<int64_t>(date.ticks, 0, DateTime::MaxTicks) - DateTime::UnixEpochTicks));
}

int64_t Subtract(int64_t a, int64_t b) {
    int64_t difference = 0;
    // Subtracting a negative number can only overflow upwards, and subtracting a positive one only
    // downwards.
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? Highest : Lowest;
    return difference;
}

}  // namespace

double ToSeconds(TimeSpan span) {
    return duration<double>(span).count();
}

TimeSpan FromSeconds(double seconds) {
    const double ticks = seconds * TicksPerSecond;
    if (std::isnan(ticks)) return {};
    // As a double, the highest tick count rounds up to 2^63, which no longer fits, so equality
    // must saturate too. Below it, llround has a result that fits.
    if (std::abs(ticks) >= static_cast<double>(Highest)) return ticks < 0 ? TimeSpan::min() : TimeSpan::max();
    return TimeSpan(std::llround(ticks));
}

DateTime DateTime::FromDate(year_month_day date, TimeSpan timeOfDay) {
    return DateTime{UnixEpochTicks} + sys_days(date).time_since_epoch() + timeOfDay;
}

std::optional<DateTime> DateTime::FromUnixSeconds(int64_t seconds) {
    // Checked before the multiplication, which could overflow otherwise. The bounds are
    // -62135596800 and 253402300799.
    if (seconds < DateTime{0}.UnixSeconds() || seconds > DateTime{MaxTicks}.UnixSeconds()) return std::nullopt;
    return DateTime{UnixEpochTicks + seconds * TicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.ends_with('Z')) text.remove_suffix(1);
    // The fixed length keeps the field offsets below inside the text.
    if (text.size() != std::string_view("2030-01-01T12:00:00").size()) return std::nullopt;

    const auto field = [text](size_t start, size_t length = 2) {
        int value = 0;
        std::from_chars(&text[start], &text[start] + length, value);
        return value;
    };
    // Parse errors are ignored here, as the comparison below catches them: 2030-02-30 becomes
    // March 2, prints as 2030-03-02 and is rejected.
    const DateTime date =
        FromDate(year(field(0, 4)) / field(5) / field(8), hours(field(11)) + minutes(field(14)) + seconds(field(17)));
    // A stray character, or a field out of its range, does not survive the way back.
    return date.ToString() == text ? std::optional(date) : std::nullopt;
}

int64_t DateTime::UnixSeconds() const {
    // Rounds down rather than towards zero, so one tick before 1970 gives -1 and not 0.
    return floor<seconds>(ToSystemTime(*this)).time_since_epoch().count();
}

year_month_day DateTime::Calendar() const {
    return floor<days>(ToSystemTime(*this));
}

TimeSpan DateTime::TimeOfDay() const {
    // Since the day is rounded down, this is never negative, even before 1970.
    return ToSystemTime(*this) - floor<days>(ToSystemTime(*this));
}

DateTime DateTime::Date() const {
    return FromDate(Calendar());
}

std::string DateTime::ToString() const {
    const year_month_day date = Calendar();
    const hh_mm_ss time(TimeOfDay());
    // Fractions of a second are left out, so parsing this text gives back the whole second.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

DateTime operator+(DateTime date, TimeSpan span) {
    int64_t sum = 0;
    // An overflow goes the way of the span's sign.
    if (__builtin_add_overflow(date.ticks, span.count(), &sum)) return {span.count() < 0 ? Lowest : Highest};
    return {sum};
}

DateTime operator-(DateTime date, TimeSpan span) {
    return {Subtract(date.ticks, span.count())};
}

TimeSpan operator-(DateTime later, DateTime earlier) {
    return TimeSpan(Subtract(later.ticks, earlier.ticks));
}

}  // namespace Platform
