#include "framework/engine/math/engine_random_extensions.h"

#include <limits>
#include <numbers>
#include <numeric>

#include "framework/engine/math/math_extensions.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/random.h"

namespace Quorvel::EngineRandomExtensions {

bool RandomBool() {
    return Random::Range(0, 2) == 1;
}

float RandomPercent() {
    return Random::Range(0.0f, 100.0f);
}

float RandomFloat(float min, float max) {
    return Random::Range(min, max);
}

int RandomInt(int min, int max) {
    // The largest integer has none above it to be the open bound.
    return Random::Range(min, max == std::numeric_limits<int>::max() ? max : max + 1);
}

float RandomRange(Vector2 bounds) {
    return MathExtensions::GetRandom(bounds);
}

Vector2 OnUnitCircle() {
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    return {std::sin(angle), std::cos(angle)};
}

std::optional<size_t> RandomIndex(size_t count, std::span<const float> chances) {
    constexpr float NegligibleSum = 0.001f;

    if (chances.size() != count) throw IndexError("Chances array must be in same size as item array");
    if (count == 0) return std::nullopt;

    const float sum = std::accumulate(chances.begin(), chances.end(), 0.0f);
    if (sum <= NegligibleSum) return static_cast<size_t>(Random::Range(0, static_cast<int>(count)));

    float draw = Random::Range(0.0f, sum);
    for (size_t i = 0; i < count; ++i) {
        if (draw <= chances[i]) return i;
        draw -= chances[i];
    }
    return count - 1;
}

}  // namespace Quorvel::EngineRandomExtensions
