/*
 * Sorts the keys by time once, so that a value can be found by a binary search for the two keys
 * around it.
 */
#include "platform/tween/curve.h"

#include <algorithm>

#include <glm/glm.hpp>

namespace Platform {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // Smoothstep is flat at both keys, so this term alone sets the slopes there, and it is 0 at
    // both.
    const float bend = span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
    return glm::mix(from.value, next->value, glm::smoothstep(0.0f, 1.0f, t)) + bend;
}

}  // namespace Platform
