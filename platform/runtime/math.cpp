/*
 * Angle arithmetic in degrees, and building and inverting the affine matrices of the plane.
 */
#include "platform/runtime/math.h"

namespace Platform {
namespace {

constexpr float FullTurn = 360;

}  // namespace

float NormalizeAngle(float degrees) {
    const float remainder = std::fmod(degrees, FullTurn);
    const float angle = remainder < 0 ? remainder + FullTurn : remainder;
    // A tiny negative remainder rounds up to a full turn.
    return angle < FullTurn ? angle : 0;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is 340, which becomes -20; exactly 180 stays positive.
    const float turn = NormalizeAngle(to - from);
    return turn > FullTurn / 2 ? turn - FullTurn : turn;
}

Matrix MakeMatrix(Vector2 position, float degrees, Vector2 scale) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    // glm takes the values column by column, so the position fills the third column.
    return {cosine * scale.x, sine * scale.x, 0, -sine * scale.y, cosine * scale.y, 0, position.x, position.y, 1};
}

Vector2 InverseTransformPoint(const Matrix& matrix, Vector2 point) {
    const glm::mat2 linear(matrix);
    // Also turns away determinants that are subnormal, infinite or NaN, not just zero.
    if (!std::isnormal(glm::determinant(linear))) return {0, 0};
    return glm::inverse(linear) * (point - Vector2(matrix[2]));
}

}  // namespace Platform
