/*
 * Turns floating-point numbers into big integers, with the float overload going through the double
 * one.
 */
#include "framework/engine/math/to_big_integer.h"

#include <fmt/format.h>

#include "framework/engine/math/math_extensions.h"
#include "platform/runtime/errors.h"

namespace Quorvel::MathExtensions {

BigInteger ToBigInteger(double value) {
    const double clamped = ClampInfinity(value);
    if (!std::isfinite(clamped)) throw FormatError(fmt::format("A big integer cannot hold {}.", value));
    return BigInteger(std::trunc(clamped));
}

BigInteger ToBigInteger(float value) {
    // Clamped before widening, so that infinity becomes the largest float and not the largest
    // double.
    return ToBigInteger(static_cast<double>(ClampInfinity(value)));
}

}  // namespace Quorvel::MathExtensions
