// Reading numbers from text, the same way in every locale.
#pragma once

#include <optional>
#include <string_view>

#include "framework/core/quorvel.h"

namespace Quorvel::Numbers {

/// For `int`, `int64_t`, `float` and `double`. Allows white space around the number and a leading sign, and in the
/// last two a decimal point and an exponent. None for any other text, and for a number that does not fit.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// The same for `float` and `double`, with a comma read as the decimal point.
template <class T>
std::optional<T> TryParseDecimal(std::string_view text);

}  // namespace Quorvel::Numbers
