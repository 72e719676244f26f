#include "framework/core/tables/big_integer_reader.h"

#include "framework/core/tables/cell_readers.h"
#include "framework/core/text/numbers.h"
#include "framework/core/text/string_extensions.h"

namespace Quorvel::RawTableRowExtensions {
namespace {

/// Keeps a few characters from asking for all of the memory.
constexpr int LargestExponent = 9999;

/// Digits with at most one decimal point, times ten to that power.
std::optional<BigInteger> TryScale(std::string_view mantissa, int exponent) {
    std::string digits(mantissa);
    if (const size_t point = digits.find_first_of(".,"); point != std::string::npos) {
        digits.erase(point, 1);
        exponent -= static_cast<int>(digits.size() - point);
    }
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;

    BigInteger number;
    for (const char digit : digits) number = number * 10 + (digit - '0');
    const BigInteger scale = pow(BigInteger(10), std::abs(exponent));
    if (exponent >= 0) return BigInteger(number * scale);
    return number % scale == 0 ? std::optional<BigInteger>(number / scale) : std::nullopt;
}

std::optional<BigInteger> TryParse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    const size_t mark = text.find_first_of("eE");
    const std::optional<int> exponent =
        mark == std::string_view::npos ? 0 : Numbers::TryParse<int>(text.substr(mark + 1));
    if (!exponent || *exponent > LargestExponent || *exponent < -LargestExponent) return std::nullopt;

    std::optional<BigInteger> number = TryScale(text.substr(0, mark), *exponent);
    if (number && negative) *number = -*number;
    return number;
}

}  // namespace

BigInteger GetBigInteger(const IRawTableRow& row, std::string_view columnName, std::optional<BigInteger> defaultVal) {
    if (defaultVal && !row.RawValue(columnName)) return *defaultVal;
    if (const auto number = TryParse(StringExtensions::Trim(GetString(row, columnName)))) return *number;
    throw MakeConversionError(row, columnName, "BigInteger");
}

}  // namespace Quorvel::RawTableRowExtensions
