// Integers of any size. The header is slow to compile: include it only where one is used.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include "framework/core/quorvel.h"

namespace Quorvel {

using BigInteger = boost::multiprecision::cpp_int;

namespace BigIntegerExtensions {

/// By logarithms, so that the ratio is finite even where the two are beyond a double. NaN for a negative operand.
double Divide(const BigInteger& a, const BigInteger& b);
/// Infinite beyond the range of a double.
double ToDouble(const BigInteger& a);

}  // namespace BigIntegerExtensions
}  // namespace Quorvel
