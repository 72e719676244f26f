/*
 * Eases from the last key reached towards the next, by the next key's ease: between {0, 1} and
 * {0.1, 1.3}, time 0.05 gives 1.15 with the default ease.
 */
#include "platform/animation/keyframes.h"

#include <algorithm>

#include "platform/runtime/math.h"

namespace Platform {

float Keyframes::Sample(float time, float fallback) const {
    if (_keys.empty()) return fallback;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;

    const Key& last = *std::prev(next);
    if (next == _keys.end() || next->step) return last.value;
    return LerpUnclamped(last.value, next->value, Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace Platform
