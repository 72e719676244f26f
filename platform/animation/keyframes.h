// A number keyed over time, with an ease on the way to each key: `Keyframes{{0, 1}, {0.1f, 1.3f, Ease::OutBack}}`.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/tween/ease.h"

namespace Platform {

class Keyframes {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::InOutQuad;
        /// Holds the value before, and jumps at this key.
        bool step = false;
    };

    Keyframes() = default;
    /// In the order of their times.
    explicit Keyframes(std::vector<Key> keys) : _keys(std::move(keys)) {}
    Keyframes(std::initializer_list<Key> keys) : _keys(keys) {}

    /// The first key's value before it and the last key's after it; `fallback` when there are no keys.
    float Sample(float time, float fallback = 0) const;

private:
    std::vector<Key> _keys;
};

}  // namespace Platform
