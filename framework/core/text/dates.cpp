#include "framework/core/text/dates.h"

#include <algorithm>
#include <array>
#include <span>

#include "framework/core/text/unicode.h"
#include "platform/runtime/time.h"

namespace Quorvel::Dates {
namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 12> Months{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> Weekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 2> HalvesOfDay{"AM", "PM"};
constexpr size_t ShortName = 3;
constexpr size_t FractionDigits = 7;
constexpr int LastYear = 9999;
constexpr int LastTwoDigitYear = 2029;

constexpr std::pair<std::string_view, std::string_view> StandardFormats[] = {
    {"d", "MM/dd/yyyy"},
    {"g", "MM/dd/yyyy HH:mm"},
    {"G", "MM/dd/yyyy HH:mm:ss"},
    {"s", "yyyy-MM-ddTHH:mm:ss"},
    {"u", "yyyy-MM-dd HH:mm:ssZ"},
    {"o", "yyyy-MM-ddTHH:mm:ss.fffffff"},
    {"t", "HH:mm"},
    {"T", "HH:mm:ss"},
    {"r", "ddd, dd MMM yyyy HH:mm:ss 'GMT'"},
};

/// Takes fields off the front of a text. After a mismatch they are meaningless, and there is no result.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : _rest(text) {}

    void Expect(std::string_view literal) {
        _matches = _matches && _rest.starts_with(literal);
        if (_matches) _rest.remove_prefix(literal.size());
    }

    /// The field of a run of equal letters in the format.
    void Read(std::string_view run) {
        const size_t width = run.size();
        switch (run.front()) {
            case 'y': _year = width > 2 ? TakeNumber(width, 4) : WithCentury(TakeNumber(width, 2)); break;
            case 'M': _month = width > 2 ? TakeName(Months, width) + 1 : TakeNumber(width, 2); break;
            case 'd': width > 2 ? _weekday = TakeName(Weekdays, width) : _day = TakeNumber(width, 2); break;
            case 'H': _hour = TakeBelow(24, width); break;
            case 'h': _hour = TakeBelow(12 + 1, width) % 12; break;
            case 'm': _minute = TakeBelow(60, width); break;
            case 's': _second = TakeBelow(60, width); break;
            case 'f': _fraction = TakeFraction(width, width); break;
            case 'F': _fraction = TakeFraction(0, width); break;
            case 't': _afternoon = TakeName(HalvesOfDay, width) == 1; break;
            default: Expect(run);
        }
    }

    std::optional<DateTime> Result() const {
        if (!_matches || !_rest.empty()) return std::nullopt;
        const year_month_day date = Date();
        if (!date.ok() || date.year() < year(1) || date.year() > year(LastYear)) return std::nullopt;
        if (_weekday && weekday(sys_days(date)) != weekday(*_weekday)) return std::nullopt;
        const hours hour(_afternoon && _hour < 12 ? _hour + 12 : _hour);
        return DateTime::FromDate(date, hour + minutes(_minute) + seconds(_second) + _fraction);
    }

private:
    static int WithCentury(int shortYear) { return LastTwoDigitYear - (LastTwoDigitYear - shortYear) % 100; }

    year_month_day Date() const {
        if (!_year && !_month && !_day) return Time::LocalNow().Calendar();
        return (_year ? year(*_year) : Time::LocalNow().Calendar().year()) / _month.value_or(1) / _day.value_or(1);
    }

    int TakeNumber(size_t fewestDigits, size_t mostDigits) {
        const size_t digits = std::min({_rest.find_first_not_of("0123456789"), _rest.size(), mostDigits});
        if (digits < fewestDigits) _matches = false;
        int number = 0;
        for (const char digit : _rest.substr(0, digits)) number = number * 10 + (digit - '0');
        _rest.remove_prefix(digits);
        return number;
    }

    int TakeBelow(int limit, size_t width) {
        const int number = TakeNumber(width, 2);
        if (number >= limit) _matches = false;
        return number;
    }

    TimeSpan TakeFraction(size_t fewestDigits, size_t mostDigits) {
        const size_t before = _rest.size();
        TimeSpan fraction(TakeNumber(fewestDigits, std::min(mostDigits, FractionDigits)));
        for (size_t digits = before - _rest.size(); digits < FractionDigits; ++digits) fraction *= 10;
        return fraction;
    }

    /// The position of the name that comes next, whole or cut to a short width.
    int TakeName(std::span<const std::string_view> names, size_t width) {
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string_view name = width > ShortName ? names[i] : names[i].substr(0, width);
            if (!Unicode::EqualsIgnoreCase(_rest.substr(0, name.size()), name)) continue;
            _rest.remove_prefix(name.size());
            return static_cast<int>(i);
        }
        _matches = false;
        return 0;
    }

    std::string_view _rest;
    bool _matches = true;
    std::optional<int> _year, _month, _day, _weekday;
    int _hour = 0, _minute = 0, _second = 0;
    TimeSpan _fraction{};
    bool _afternoon = false;
};

}  // namespace

std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format) {
    for (const auto& [letter, pattern] : StandardFormats) {
        if (format == letter) format = pattern;
    }
    if (format.size() <= 1) return std::nullopt;

    FieldReader reader(text);
    while (!format.empty()) {
        const char first = format.front();
        size_t length = 0;
        if (first == '\'' || first == '"') {
            const size_t closing = format.find(first, 1);
            if (closing == std::string_view::npos) return std::nullopt;
            reader.Expect(format.substr(1, closing - 1));
            length = closing + 1;
        } else if (first == '\\') {
            reader.Expect(format.substr(1, 1));
            length = 2;
        } else {
            length = format.find_first_not_of(first);
            reader.Read(format.substr(0, length));
        }
        format.remove_prefix(std::min(length, format.size()));
    }
    return reader.Result();
}

}  // namespace Quorvel::Dates
