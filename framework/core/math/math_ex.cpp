/*
 * Rounds floating-point numbers to integers that saturate, and computes terms and sums of
 * progressions in closed form, without loops.
 */
#include "framework/core/math/math_ex.h"

namespace Quorvel::MathEx {
namespace {

template <class Integer>
Integer Saturate(double whole) {
    using Limits = std::numeric_limits<Integer>;
    // NaN would fail both comparisons and reach the cast, which is undefined for it.
    if (std::isnan(whole)) return 0;
    if (whole <= static_cast<double>(Limits::min())) return Limits::min();
    // The largest int64_t becomes 2^63 as a double, one more than fits, so equality must saturate
    // too.
    if (whole >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(whole);
}

}  // namespace

int RoundToInt(float value) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return Saturate<int>(std::nearbyint(value));
}

int64_t RoundToLong(float value) {
    return Saturate<int64_t>(std::nearbyint(value));
}

int FloorToInt(float value) {
    return Saturate<int>(std::trunc(value));
}

int64_t TruncateToLong(double value) {
    return Saturate<int64_t>(std::trunc(value));
}

double ArithmeticProgression(double first, double increaseNumber, int index) {
    return first + (index - 1.0) * increaseNumber;
}

double ArithmeticProgressionSum(double first, double increaseNumber, int startIndex, int count) {
    const double start = ArithmeticProgression(first, increaseNumber, startIndex);
    // With first 10, increase 5, start 2 and count 3, this is (10 + 30) * 0.5 * 3 = 60, the sum of
    // 15, 20 and 25.
    return ((count - 1.0) * increaseNumber + 2 * start) * 0.5 * count;
}

double GeometricProgression(double first, double multiplierNumber, int index) {
    return first * std::pow(multiplierNumber, index - 1.0);
}

double GeometricProgressionSum(double first, double multiplierNumber, int startIndex, int count) {
    const double start = GeometricProgression(first, multiplierNumber, startIndex);
    // The closed form below would divide zero by zero for a multiplier of 1.
    if (multiplierNumber == 1) return start * count;
    return start * (std::pow(multiplierNumber, count) - 1) / (multiplierNumber - 1);
}

}  // namespace Quorvel::MathEx
