// A colour that changes along a way from 0 to 1: `Gradient fade{{0, Color::White()}, {1, Color::Clear()}};`
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/runtime/math.h"

namespace Platform {

class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;

        bool operator==(const Key&) const = default;
    };

    /// Without keys the colour is white.
    Gradient() = default;
    /// The keys may come in any order.
    explicit Gradient(std::vector<Key> keys);
    Gradient(std::initializer_list<Key> keys) : Gradient(std::vector<Key>(keys)) {}

    /// Linear between keys, alpha included, and level before the first and after the last.
    Color Evaluate(float time) const;

    const std::vector<Key>& Keys() const { return _keys; }
    bool operator==(const Gradient&) const = default;

private:
    std::vector<Key> _keys;
};

}  // namespace Platform
