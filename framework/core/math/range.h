// Closed intervals of integers and of floats. Ends that were set out of order are put in order, for good, by the first
// operation that reads both: hence they are mutable.
#pragma once

#include <functional>
#include <string>

#include "framework/core/quorvel.h"
#include "platform/runtime/random.h"

namespace Quorvel {

class TypeInfo;

struct Range {
    mutable int min = 0;
    mutable int max = 0;

    Range() = default;
    explicit Range(int value) : Range(value, value) {}
    Range(int a, int b) : min(a), max(b) { Normalize(); }

    static Range Zero() { return {}; }
    static int Clamp(int min, int max, int value);
    /// Called by `TypeOf`.
    static void Describe(TypeInfo& type);

    void Normalize() const;
    /// How many integers it holds, up to the largest `int`.
    int Length() const;
    bool IsZero() const { return min == 0 && max == 0; }
    /// Halves go to the even neighbour.
    int GetMiddle() const;
    bool IsInRange(int x) const;
    int Clamp(int x) const;
    float Clamp(float x) const;
    /// `k` is clamped to [0, 1].
    float Lerp(float k) const;

    /// Both ends can come.
    int GetRandom() const;
    int GetRandom(IRandomSource& random) const;
    /// A multiple of `step`; 0 for a step below 1.
    int GetRandom(IRandomSource& random, int step) const;

    /// "[2, 5]", or "[3]" when the ends are equal.
    std::string ToString() const;
    bool operator==(const Range&) const = default;
};

struct RangeF {
    mutable float min = 0;
    mutable float max = 0;

    RangeF() = default;
    explicit RangeF(float value) : RangeF(value, value) {}
    RangeF(float a, float b) : min(a), max(b) { Normalize(); }

    static RangeF Zero() { return {}; }
    /// Called by `TypeOf`.
    static void Describe(TypeInfo& type);

    void Normalize() const;
    float Length() const;
    bool IsZero() const { return min == 0 && max == 0; }
    float GetMiddle() const;
    bool IsInRange(float x) const;
    float Clamp(float x) const;
    /// Where `x` lies, from 0 to 1; 0 when the ends are equal.
    float GetK(float x) const;
    /// As much of `delta` as keeps `x + delta` inside.
    float ClampDelta(float x, float delta) const;
    /// `k` is clamped to [0, 1].
    float Lerp(float k) const;

    float GetRandom() const;
    float GetRandom(IRandomSource& random) const;

    RangeF operator*(float k) const { return {min * k, max * k}; }
    RangeF operator/(float k) const { return *this * (1 / k); }
    RangeF operator*(const RangeF& other) const { return {min * other.min, max * other.max}; }
    RangeF operator/(const RangeF& other) const { return {min / other.min, max / other.max}; }

    /// "[0.000, 2.500]"
    std::string ToString() const;
    bool operator==(const RangeF&) const = default;
};

}  // namespace Quorvel

template <>
struct std::hash<Quorvel::Range> {
    size_t operator()(const Quorvel::Range& range) const;
};
