// A lazy sequence: its items are made as they are asked for, and anew for each pass.
#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <utility>

#include "framework/core/quorvel.h"

namespace Quorvel {

template <class T>
class Sequence {
public:
    /// One pass. Each call gives the next item, and from the end on nothing.
    using Enumerator = std::function<std::optional<T>()>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Enumerator next) : _next(std::move(next)), _current(_next()) {}

        const T& operator*() const { return *_current; }
        bool operator==(std::default_sentinel_t) const { return !_current; }
        void operator++(int) { ++*this; }

        Iterator& operator++() {
            _current = _next();
            return *this;
        }

    private:
        Enumerator _next;
        std::optional<T> _current;
    };

    explicit Sequence(std::function<Enumerator()> startPass) : _startPass(std::move(startPass)) {}

    Enumerator Enumerate() const { return _startPass(); }

    Iterator begin() const { return Iterator(Enumerate()); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::function<Enumerator()> _startPass;
};

/// The sequence owns a temporary source. It only refers to a named one, which must outlive it.
template <std::ranges::viewable_range Source>
auto AsSequence(Source&& source) {
    using T = std::ranges::range_value_t<Source>;
    const auto items = std::make_shared<std::views::all_t<Source>>(std::views::all(std::forward<Source>(source)));
    return Sequence<T>([items] {
        return [items, position = items->begin(), started = false]() mutable -> std::optional<T> {
            if (std::exchange(started, true) && position != items->end()) ++position;
            if (position == items->end()) return std::nullopt;
            return *position;
        };
    });
}

}  // namespace Quorvel
