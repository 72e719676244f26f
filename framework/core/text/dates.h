// Reading a date in a pattern that the caller gives.
#pragma once

#include <optional>
#include <string_view>

#include "framework/core/quorvel.h"
#include "platform/runtime/date_time.h"

namespace Quorvel::Dates {

/// None unless the whole text follows the format and is a real date. In a format such as "dd.MM.yyyy HH:mm":
///
///     y M d H h m s    a number of as many digits as there are letters; one letter takes one digit or two
///     MMM MMMM         the month's English name, short or whole; ddd and dddd likewise the weekday's
///     f F              digits of a second's fraction, all required or all optional
///     tt               AM or PM
///     'text' \c        that text and that character; whatever is not listed here stands for itself too
///
/// A format of one letter is a standard one, such as "s" or "u". A format without a year means the device's year, and
/// one without any date its day.
std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);

}  // namespace Quorvel::Dates
