/*
 * Keeps the keys in time order and blends the two around the asked time.
 */
#include "platform/tween/gradient.h"

#include <algorithm>

namespace Platform {

Gradient::Gradient(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Color Gradient::Evaluate(float time) const {
    if (_keys.empty()) return Color::White();
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().color;
    if (next == _keys.end()) return _keys.back().color;

    // `next` is strictly later than `time`, so the two times differ even where several keys share
    // one.
    const Key& from = *std::prev(next);
    return Lerp(from.color, next->color, InverseLerp(from.time, next->time, time));
}

}  // namespace Platform
