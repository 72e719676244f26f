// The one member of `MathExtensions` that needs big integers, which are slow to compile.
#pragma once

#include "framework/core/math/big_integer.h"

namespace Quorvel::MathExtensions {

/// Drops the fraction. Positive infinity counts as the largest finite value; NaN and negative infinity raise
/// `FormatError`.
BigInteger ToBigInteger(double value);
BigInteger ToBigInteger(float value);

}  // namespace Quorvel::MathExtensions
