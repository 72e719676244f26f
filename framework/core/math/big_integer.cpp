/*
 * Divides integers of any size by subtracting their logarithms, which makes the quotient
 * approximate.
 */
#include "framework/core/math/big_integer.h"

#include <cmath>
#include <numbers>

namespace Quorvel::BigIntegerExtensions {
namespace {

double NaturalLog(const BigInteger& value) {
    constexpr size_t KeptBits = 64;
    // The logarithm of the sign gives minus infinity for 0 and NaN for a negative value.
    if (value <= 0) return std::log(static_cast<double>(value.sign()));
    // The shift keeps the conversion within a double, and the dropped bits return as multiples of
    // ln 2. With the highest bit at 100, 36 bits are dropped.
    const size_t dropped = std::max<size_t>(msb(value), KeptBits) - KeptBits;
    return std::log(ToDouble(value >> dropped)) + static_cast<double>(dropped) * std::numbers::ln2;
}

}  // namespace

double Divide(const BigInteger& a, const BigInteger& b) {
    return std::exp(NaturalLog(a) - NaturalLog(b));
}

double ToDouble(const BigInteger& a) {
    return a.convert_to<double>();
}

}  // namespace Quorvel::BigIntegerExtensions
