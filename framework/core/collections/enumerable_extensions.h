// Tests, searches, additions and removals on standard containers. An index is an `int`, with -1 for none, and a
// "default" is the value-initialised item. The rest of the family is in the other enumerable_*.h files.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <optional>
#include <queue>
#include <ranges>

#include "framework/core/quorvel.h"
#include "platform/runtime/errors.h"

namespace Quorvel::EnumerableExtensions {

template <class Items>
using ItemOf = std::ranges::range_value_t<Items>;

template <class T>
concept Dictionary = requires { typename T::mapped_type; };

/// A container that may be missing: a pointer to one, or an optional one.
template <class T>
concept MaybeContainer = !std::ranges::range<T> && requires(const T& maybe) { std::ranges::begin(*maybe); };

template <std::ranges::range Items>
bool IsNullOrEmpty(Items&& items) {
    return std::ranges::begin(items) == std::ranges::end(items);
}

bool IsNullOrEmpty(const MaybeContainer auto& items) {
    return !items || IsNullOrEmpty(*items);
}

bool NotEmpty(const auto& items) {
    return !IsNullOrEmpty(items);
}

bool IsValidIndex(const std::ranges::sized_range auto& items, int index) {
    return index >= 0 && index < std::ranges::ssize(items);
}

bool IsValidIndex(const MaybeContainer auto& items, int index) {
    return items && IsValidIndex(*items, index);
}

/// An empty container gives 0 for a negative index and -1 for any other.
int ClampIndex(const std::ranges::sized_range auto& items, int index) {
    return index < 0 ? 0 : std::min(index, static_cast<int>(std::ranges::size(items)) - 1);
}

int ClampIndex(const MaybeContainer auto& items, int index) {
    return items ? ClampIndex(*items, index) : index;
}

// Searches

template <class Items, std::predicate<const ItemOf<Items>&> Matches>
int IndexOf(const Items& items, Matches matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found == std::ranges::end(items) ? -1 : static_cast<int>(std::distance(std::ranges::begin(items), found));
}

template <class Items>
int IndexOf(const Items& items, const ItemOf<Items>& item) {
    return IndexOf(items, [&item](const ItemOf<Items>& other) { return other == item; });
}

template <class Items, std::predicate<const ItemOf<Items>&> Matches>
int LastIndexOf(const Items& items, Matches matches) {
    const int fromEnd = IndexOf(std::views::reverse(items), matches);
    return fromEnd < 0 ? -1 : static_cast<int>(std::ranges::size(items)) - 1 - fromEnd;
}

template <Dictionary Map>
typename Map::mapped_type FirstOrDefault(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

/// In a sequence of pointers or handles, the first target that is a `Result` and matches; else null.
template <class Result, std::predicate<Result&> Matches>
Result* FirstOrDefaultType(const std::ranges::range auto& items, Matches matches) {
    for (const auto& item : items) {
        Result* const candidate = item ? dynamic_cast<Result*>(&*item) : nullptr;
        if (candidate && std::invoke(matches, *candidate)) return candidate;
    }
    return nullptr;
}

template <class Result>
Result* FirstOrDefaultType(const std::ranges::range auto& items) {
    return FirstOrDefaultType<Result>(items, [](Result&) { return true; });
}

// Adding, getting or creating

template <class List>
List& AddOnce(List& list, const ItemOf<List>& item) {
    if (IndexOf(list, item) < 0) list.push_back(item);
    return list;
}

template <class List, std::ranges::range Others>
    requires std::same_as<ItemOf<Others>, ItemOf<List>>
List& AddOnce(List& list, const Others& others) {
    for (const auto& item : others) AddOnce(list, item);
    return list;
}

template <Dictionary Map>
auto& GetOrAddValue(Map& map, const typename Map::key_type& key, std::invocable auto creator) {
    const auto found = map.find(key);
    return (found != map.end() ? found : map.emplace(key, creator()).first)->second;
}

template <Dictionary Map>
auto& GetOrAddValue(Map& map, const typename Map::key_type& key) {
    return map[key];
}

/// The first item that matches, or else a new one, which is added.
template <class Items, std::predicate<const ItemOf<Items>&> Matches>
    requires(!Dictionary<Items>)
auto& GetOrAddValue(Items& items, Matches matches, std::invocable auto creator) {
    const auto found = std::ranges::find_if(items, matches);
    return found != items.end() ? *found : *items.insert(items.end(), creator());
}

template <class Items, std::predicate<const ItemOf<Items>&> Matches>
    requires(!Dictionary<Items>)
auto& GetOrAddValue(Items& items, Matches matches) {
    return GetOrAddValue(items, matches, [] { return ItemOf<Items>{}; });
}

// Removals

template <class T, class Storage>
bool TryDequeue(std::queue<T, Storage>& queue, T& result) {
    if (queue.empty()) {
        result = T{};
        return false;
    }
    result = std::move(queue.front());
    queue.pop();
    return true;
}

/// Removes the item at `index` and returns it.
template <class List>
ItemOf<List> RemoveAt(List& list, int index) {
    if (!IsValidIndex(list, index))
        throw IndexError(list.empty() ? "List is empty!" : "The index is outside the list.");
    const auto position = std::next(list.begin(), index);
    ItemOf<List> item = std::move(*position);
    list.erase(position);
    return item;
}

template <class List>
ItemOf<List> RemoveFirst(List& list) {
    return RemoveAt(list, 0);
}

template <class List>
ItemOf<List> RemoveLast(List& list) {
    return RemoveAt(list, static_cast<int>(list.size()) - 1);
}

/// These two give the default when nothing matches, but an empty list is still an error.
template <class List>
ItemOf<List> RemoveFirst(List& list, auto matches) {
    const int index = IndexOf(list, matches);
    return index < 0 && !list.empty() ? ItemOf<List>{} : RemoveAt(list, index);
}

template <class List>
ItemOf<List> RemoveLast(List& list, auto matches) {
    const int index = LastIndexOf(list, matches);
    return index < 0 && !list.empty() ? ItemOf<List>{} : RemoveAt(list, index);
}

/// Answers how many were removed.
int RemoveAll(auto& items, auto matches) {
    // Found through the container, so that its header may come after this one.
    using std::erase_if;
    return static_cast<int>(erase_if(items, matches));
}

void Swap(std::ranges::random_access_range auto& list, int i1, int i2) {
    if (!IsValidIndex(list, i1) || !IsValidIndex(list, i2)) throw IndexError("The index is outside the list.");
    std::iter_swap(std::ranges::begin(list) + i1, std::ranges::begin(list) + i2);
}

}  // namespace Quorvel::EnumerableExtensions
