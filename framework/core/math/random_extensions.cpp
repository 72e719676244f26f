#include "framework/core/math/random_extensions.h"

#include "framework/core/math/math_ex.h"

namespace Quorvel::RandomExtensions {
namespace {

template <class Real>
Real DrawReal(IRandomSource& random, Real a, Real b) {
    const auto [min, max] = std::minmax(a, b);
    return min + RandomK(random) * (max - min);
}

template <class Integer>
Integer DrawInteger(IRandomSource& random, Integer a, Integer b) {
    const int64_t drawn = MathEx::RoundToLong(DrawReal(random, static_cast<float>(a), static_cast<float>(b)));
    // A large bound may have moved outwards on its way through a float.
    return static_cast<Integer>(std::clamp<int64_t>(drawn, std::min(a, b), std::max(a, b)));
}

}  // namespace

float RandomK(IRandomSource& random) {
    constexpr double EightPlaces = 1e8;
    return static_cast<float>(std::nearbyint(random.Range(0.0f, 1.0f) * EightPlaces) / EightPlaces);
}

float RandomPercent(IRandomSource& random) {
    return RandomK(random) * 100;
}

int RandomRange(IRandomSource& random, int min, int max) {
    return min == max ? min : DrawInteger(random, min, max);
}

int64_t RandomRange(IRandomSource& random, int64_t min, int64_t max) {
    return min == max ? min : DrawInteger(random, min, max);
}

int RandomRange(IRandomSource& random, int min, int max, int step) {
    if (min == max || step <= 1) return RandomRange(random, min, max);
    return DrawInteger(random, min / step, max / step) * step;
}

float RandomRange(IRandomSource& random, float min, float max) {
    return DrawReal(random, min, max);
}

double RandomRange(IRandomSource& random, double min, double max) {
    return DrawReal(random, min, max);
}

}  // namespace Quorvel::RandomExtensions
