// Clamps, rounding and progressions.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <ranges>

#include "framework/core/math/random_extensions.h"
#include "platform/runtime/math.h"

namespace Quorvel::MathEx {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -Infinity;
inline constexpr float Deg2Rad = static_cast<float>(std::numbers::pi / 180);
inline constexpr float Rad2Deg = static_cast<float>(180 / std::numbers::pi);
inline constexpr float FloatEpsilon = 1e-6f;
inline constexpr double DoubleEpsilon = 1e-12;

/// When the bounds are crossed, `min` wins.
constexpr int Clamp(int x, int min, int max) {
    return std::max(min, std::min(x, max));
}
constexpr float Clamp(float x, float min, float max) {
    return std::max(min, std::min(x, max));
}

using Platform::Clamp01;

/// Keeps the sign of `x`.
inline float Frac(float x) {
    return x - std::trunc(x);
}

/// Halves go to the even neighbour. A value that does not fit gives the nearest that does, and NaN gives 0.
int RoundToInt(float value);
int64_t RoundToLong(float value);
/// Toward zero, despite its name: -1.5 gives -1.
int FloorToInt(float value);
int64_t TruncateToLong(double value);

/// `k` is not clamped.
inline float Lerp(float min, float max, float k) {
    return LerpUnclamped(min, max, k);
}

template <class T>
void Swap(T& a, T& b) {
    std::ranges::swap(a, b);
}

inline bool EqualsEpsilon(float a, float b) {
    return std::abs(a - b) < FloatEpsilon;
}
inline bool EqualsEpsilon(double a, double b) {
    return std::abs(a - b) < DoubleEpsilon;
}

// The terms of a progression count from 1.

double ArithmeticProgression(double first, double increaseNumber, int index);
double ArithmeticProgressionSum(double first, double increaseNumber, int startIndex, int count);
double GeometricProgression(double first, double multiplierNumber, int index);
double GeometricProgressionSum(double first, double multiplierNumber, int startIndex, int count);

/// Picks an item with a chance in proportion to its weight. None, and no draw, unless the weights add up to more than
/// 0.
template <std::ranges::forward_range Items, class GetWeight>
std::optional<std::ranges::range_value_t<Items>> RandomWeight(const Items& items, IRandomSource& random,
                                                              GetWeight getWeight) {
    float total = 0;
    for (const auto& item : items) total += std::invoke(getWeight, item);
    if (total <= 0) return std::nullopt;

    const float draw = RandomExtensions::RandomRange(random, 0.0f, total);
    float passed = 0;
    for (const auto& item : items) {
        passed += std::invoke(getWeight, item);
        if (draw <= passed) return item;
    }
    return std::nullopt;
}

}  // namespace Quorvel::MathEx
