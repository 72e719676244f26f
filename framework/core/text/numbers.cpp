#include "framework/core/text/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "framework/core/text/string_extensions.h"

namespace Quorvel::Numbers {

template <class T>
std::optional<T> TryParse(std::string_view text) {
    std::string number = StringExtensions::Trim(text);
    if (number.starts_with('+') && !number.starts_with("+-")) number.erase(0, 1);

    T value{};
    const char* const end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> TryParseDecimal(std::string_view text) {
    return TryParse<T>(StringExtensions::Replace(text, ",", "."));
}

template std::optional<int> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template std::optional<float> TryParseDecimal(std::string_view);
template std::optional<double> TryParseDecimal(std::string_view);

}  // namespace Quorvel::Numbers
