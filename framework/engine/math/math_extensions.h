// Small operations on numbers, vectors, colours and rectangles. `ToBigInteger` is in to_big_integer.h.
#pragma once

#include <concepts>
#include <limits>
#include <optional>

#include "framework/core/quorvel.h"
#include "platform/runtime/math.h"

namespace Platform {
class Camera;
}

namespace Quorvel {

struct Plane;
struct Ray;

namespace MathExtensions {

/// Positive infinity becomes the largest finite value. All else stays, negative infinity and NaN too.
template <std::floating_point T>
constexpr T ClampInfinity(T value) {
    return value == std::numeric_limits<T>::infinity() ? std::numeric_limits<T>::max() : value;
}

constexpr Vector2 ToXY(Vector3 v) {
    return {v.x, v.y};
}
constexpr Vector2 ToXZ(Vector3 v) {
    return {v.x, v.z};
}
constexpr Vector2 ToYZ(Vector3 v) {
    return {v.y, v.z};
}

constexpr Vector3 ToXY0(Vector2 v, float z = 0) {
    return {v.x, v.y, z};
}
constexpr Vector3 ToXY0(Vector3 v, float z = 0) {
    return {v.x, v.y, z};
}
constexpr Vector3 ToX0Z(Vector2 v, float y = 0) {
    return {v.x, y, v.y};
}
constexpr Vector3 ToX0Z(Vector3 v, float y = 0) {
    return {v.x, y, v.z};
}
constexpr Vector3 To0YZ(Vector3 v, float x = 0) {
    return {x, v.y, v.z};
}

constexpr Color ReplaceA(Color color, float alpha) {
    return color.WithAlpha(alpha);
}
constexpr Color MulA(Color color, float k) {
    return color * Color{1, 1, 1, k};
}
constexpr Color MulRGB(Color color, float k) {
    return color * Color{k, k, k, 1};
}
constexpr Vector4 ToVector4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// False for one that touches the right or top edge, which a rectangle does not contain.
inline bool Contains(Rect outer, Rect inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// Counter-clockwise.
Vector2 GetRotated(Vector2 v, float degrees);

/// Where the ray meets the plane; none when it runs along it or away from it.
std::optional<Vector3> Raycast(const Plane& plane, const Ray& ray);

/// Whether the world point is in the camera's view, and ahead of it.
bool PointInFrustum(const Camera& camera, Vector3 position);

/// In [x, y].
float GetRandom(Vector2 bounds);
/// In [x, y).
int GetRandom(Vector2Int bounds);

}  // namespace MathExtensions

namespace VectorIntExtension {

constexpr Vector3Int ToVector3Int(Vector2Int v) {
    return {v.x, v.y, 0};
}
constexpr Vector2Int ToVector2Int(Vector3Int v) {
    return {v.x, v.y};
}

}  // namespace VectorIntExtension
}  // namespace Quorvel
