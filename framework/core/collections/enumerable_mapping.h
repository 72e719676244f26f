// Mappings, concatenation and folds. A selector takes an item, and in the `SelectTo` functions may take its index too.
// A lazy result owns a temporary source, and reads a named one whenever it is enumerated.
#pragma once

#include <vector>

#include <fmt/format.h>

#include "framework/core/collections/enumerable_extensions.h"
#include "framework/core/collections/sequence.h"
#include "platform/runtime/tasks.h"

namespace Quorvel::EnumerableExtensions {

template <std::ranges::range Items, class Selector>
auto SelectToList(Items&& items, Selector selector) {
    const auto select = [&selector](auto&& item, [[maybe_unused]] int index) {
        if constexpr (std::invocable<Selector&, decltype(item)>) {
            return std::invoke(selector, std::forward<decltype(item)>(item));
        } else {
            return std::invoke(selector, std::forward<decltype(item)>(item), index);
        }
    };
    std::vector<decltype(select(*std::ranges::begin(items), 0))> results;
    if constexpr (std::ranges::sized_range<Items>) results.reserve(std::ranges::size(items));
    for (auto&& item : items) results.push_back(select(item, static_cast<int>(results.size())));
    return results;
}

auto SelectToArray(std::ranges::range auto&& items, auto selector) {
    return SelectToList(items, std::move(selector));
}

/// Starts the tasks of all the items before it awaits any, and gives their results in the items' order.
template <std::ranges::range Items, class Selector>
auto SelectToListAsync(Items&& items, Selector selector) -> decltype(Tasks::WhenAll(SelectToList(items, selector))) {
    // The items are read before the first wait, so the reference cannot dangle.
    co_return co_await Tasks::WhenAll(SelectToList(items, std::ref(selector)));
}

auto SelectToArrayAsync(std::ranges::range auto&& items, auto selector) {
    return SelectToListAsync(items, std::move(selector));
}

/// Lazily, the selector's results that test true: pointers, handles or optionals.
template <std::ranges::viewable_range Items, class Selector = std::identity>
auto SelectNotNull(Items&& items, Selector selector = {}) {
    using Result = std::decay_t<std::invoke_result_t<Selector&, ItemOf<Items>&>>;
    return Sequence<Result>([source = AsSequence(std::forward<Items>(items)), selector] {
        return [next = source.Enumerate(), selector]() -> std::optional<Result> {
            while (auto item = next()) {
                if (Result result = std::invoke(selector, *item)) return std::optional<Result>(std::in_place, result);
            }
            return std::nullopt;
        };
    });
}

template <std::ranges::viewable_range Items>
auto SelectAs(Items&& items, auto accessor) {
    return SelectNotNull(std::forward<Items>(items), std::move(accessor));
}

/// Puts each item's `selector` result at its `getIndex`, among default values. A later item overwrites an earlier one.
template <std::ranges::range Items, class Selector>
auto MapToArray(const Items& items, int arraySize, auto getIndex, Selector selector) {
    if (arraySize < 0) throw ArgumentError("arraySize");
    std::vector<std::decay_t<std::invoke_result_t<Selector&, const ItemOf<Items>&>>> results(arraySize);
    for (const auto& item : items) {
        const int index = std::invoke(getIndex, item);
        if (!IsValidIndex(results, index))
            throw IndexError(fmt::format("{0} is not valid for array [0..{1}]", index, arraySize - 1));
        results[index] = std::invoke(selector, item);
    }
    return results;
}

template <class T>
Sequence<T> Concat(Sequence<T> first, Sequence<T> second) {
    return Sequence<T>([first, second] {
        return [nextOfFirst = first.Enumerate(), nextOfSecond = second.Enumerate()] {
            std::optional<T> item = nextOfFirst();
            return item ? item : nextOfSecond();
        };
    });
}

template <std::ranges::viewable_range Items>
Sequence<ItemOf<Items>> Append(Items&& source, ItemOf<Items> element) {
    return Concat(AsSequence(std::forward<Items>(source)), AsSequence(std::views::single(std::move(element))));
}

template <std::ranges::viewable_range Items>
Sequence<ItemOf<Items>> Prepend(Items&& tail, ItemOf<Items> head) {
    return Concat(AsSequence(std::views::single(std::move(head))), AsSequence(std::forward<Items>(tail)));
}

/// Lazy, but it counts the items at the call.
template <std::ranges::viewable_range Items>
auto TakeLast(Items&& items, int count) {
    const auto skipped = std::max<std::ptrdiff_t>(0, std::ranges::distance(items) - std::max(count, 0));
    return std::views::drop(std::forward<Items>(items), skipped);
}

double Multiply(std::ranges::range auto&& items, auto selector) {
    double product = 1;
    for (auto&& item : items) product *= static_cast<float>(std::invoke(selector, item));
    return product;
}

void ForEach(std::ranges::range auto&& items, auto action) {
    std::ranges::for_each(items, std::move(action));
}

}  // namespace Quorvel::EnumerableExtensions
