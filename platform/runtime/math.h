// Vectors, colours and rectangles. The y axis points up, and angles are degrees counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace Platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;

/// An affine map of the plane.
using Matrix = glm::mat3;

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// From 0xRRGGBB.
    static constexpr Color Rgb(unsigned rgb, float alpha = 1) {
        const auto channel = [rgb](unsigned shift) { return static_cast<float>(rgb >> shift & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vector2 min{0, 0};
    Vector2 max{0, 0};

    static Rect FromSize(Vector2 min, Vector2 size) { return {min, min + size}; }

    Vector2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vector2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

inline Color LerpUnclamped(Color from, Color to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}

/// `t` is clamped to [0, 1].
template <class T>
T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to [0, 1]; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The same direction in [0, 360).
float NormalizeAngle(float degrees);

/// The shortest turn from one direction to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// Scales, then turns, then moves.
Matrix MakeMatrix(Vector2 position, float degrees, Vector2 scale);

inline Vector2 TransformPoint(const Matrix& m, Vector2 point) {
    return {m[0].x * point.x + m[1].x * point.y + m[2].x, m[0].y * point.x + m[1].y * point.y + m[2].y};
}

/// The point that `matrix` maps to `point`; the origin when a zero scale leaves no single answer.
Vector2 InverseTransformPoint(const Matrix& matrix, Vector2 point);

}  // namespace Platform
