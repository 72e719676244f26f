// A number that changes over time, drawn through keys: `Curve hop{{0, 0, 4}, {0.5f, 1}, {1, 0, -4}};`
#pragma once

#include <initializer_list>
#include <vector>

namespace Platform {

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Change of value per unit of time as the curve passes the key.
        float slope = 0;
    };

    /// Without keys the value is 0.
    Curve() = default;
    /// The keys may come in any order.
    explicit Curve(std::vector<Key> keys);
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}

    /// Cubic between keys, and level before the first and after the last.
    float Evaluate(float time) const;

    /// The time of the last key.
    float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

}  // namespace Platform
