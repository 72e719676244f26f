#include "framework/core/math/range.h"

#include <limits>

#include <boost/container_hash/hash.hpp>
#include <fmt/format.h>

#include "framework/core/math/math_ex.h"
#include "platform/runtime/engine.h"

namespace Quorvel {
namespace {

constexpr int LargestInt = std::numeric_limits<int>::max();

int PickInclusive(IRandomSource& random, int min, int max) {
    if (max < LargestInt) return random.Range(min, max + 1);
    // There is no exclusive bound above the largest integer.
    return random.Range(min == std::numeric_limits<int>::min() ? min : min - 1, max) + 1;
}

RangeF AsFloats(const Range& range) {
    range.Normalize();
    return {static_cast<float>(range.min), static_cast<float>(range.max)};
}

}  // namespace

int Range::Clamp(int min, int max, int value) {
    return MathEx::Clamp(value, min, max);
}

void Range::Normalize() const {
    if (min > max) std::swap(min, max);
}

int Range::Length() const {
    Normalize();
    return static_cast<int>(std::min<int64_t>(int64_t{max} - min + 1, LargestInt));
}

int Range::GetMiddle() const {
    Normalize();
    return MathEx::RoundToInt(static_cast<float>(int64_t{min} + max) * 0.5f);
}

bool Range::IsInRange(int x) const {
    Normalize();
    return min <= x && x <= max;
}

int Range::Clamp(int x) const {
    Normalize();
    return Clamp(min, max, x);
}

float Range::Clamp(float x) const {
    const RangeF range = AsFloats(*this);
    return std::clamp(x, range.min, range.max);
}

float Range::Lerp(float k) const {
    return AsFloats(*this).Lerp(k);
}

int Range::GetRandom() const {
    return GetRandom(Engine::Current().RandomSource(), 1);
}

int Range::GetRandom(IRandomSource& random) const {
    Normalize();
    return RandomExtensions::RandomRange(random, min, max);
}

int Range::GetRandom(IRandomSource& random, int step) const {
    if (step < 1) return 0;
    Normalize();
    return PickInclusive(random, min / step, max / step) * step;
}

std::string Range::ToString() const {
    return min == max ? fmt::format("[{}]", min) : fmt::format("[{}, {}]", min, max);
}

void RangeF::Normalize() const {
    if (min > max) std::swap(min, max);
}

float RangeF::Length() const {
    Normalize();
    return max - min;
}

float RangeF::GetMiddle() const {
    Normalize();
    return (min + max) * 0.5f;
}

bool RangeF::IsInRange(float x) const {
    Normalize();
    return min <= x && x <= max;
}

float RangeF::Clamp(float x) const {
    Normalize();
    return MathEx::Clamp(x, min, max);
}

float RangeF::GetK(float x) const {
    Normalize();
    return InverseLerp(min, max, x);
}

float RangeF::ClampDelta(float x, float delta) const {
    Normalize();
    if (x + delta > max) return max - x;
    return x + delta < min ? min - x : delta;
}

float RangeF::Lerp(float k) const {
    Normalize();
    return Platform::Lerp(min, max, k);
}

float RangeF::GetRandom() const {
    Normalize();
    return Random::Range(min, max);
}

float RangeF::GetRandom(IRandomSource& random) const {
    Normalize();
    return RandomExtensions::RandomRange(random, min, max);
}

std::string RangeF::ToString() const {
    return fmt::format("[{:.3f}, {:.3f}]", min, max);
}

}  // namespace Quorvel

size_t std::hash<Quorvel::Range>::operator()(const Quorvel::Range& range) const {
    return boost::hash_value(std::pair(range.min, range.max));
}
