// Random picks and shuffles. Without a generator they draw from the engine's.
#pragma once

#include <vector>

#include "framework/core/collections/enumerable_extensions.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/type_name.h"

namespace Quorvel::EnumerableExtensions {

/// -1 for an empty list.
int RandomIndex(const auto& list, IRandomSource& random = Engine::Current().RandomSource()) {
    return std::ranges::empty(list) ? -1 : random.Range(0, static_cast<int>(std::ranges::size(list)));
}

/// An empty list is an error.
template <class List>
ItemOf<List> RandomItem(const List& list) {
    if (std::ranges::empty(list)) throw IndexError("Array is empty!");
    return list[RandomIndex(list)];
}

/// An empty list gives the default.
template <class List>
ItemOf<List> RandomItem(const List& list, IRandomSource& random) {
    return std::ranges::empty(list) ? ItemOf<List>{} : list[RandomIndex(list, random)];
}

/// Moves a random choice of `count` items, in random order, to the front.
void PartialShuffle(auto& list, int count, IRandomSource& random = Engine::Current().RandomSource()) {
    const int size = static_cast<int>(std::ranges::size(list));
    for (int i = 0; i < std::min(count, size); ++i) Swap(list, i, i + random.Range(0, size - i));
}

void Shuffle(auto& list, IRandomSource& random = Engine::Current().RandomSource()) {
    PartialShuffle(list, static_cast<int>(std::ranges::size(list)), random);
}

/// Up to `count` items from different positions.
template <class List>
std::vector<ItemOf<List>> RandomItems(const List& list, int count,
                                      IRandomSource& random = Engine::Current().RandomSource()) {
    std::vector<ItemOf<List>> items(std::ranges::begin(list), std::ranges::end(list));
    PartialShuffle(items, count, random);
    items.erase(items.begin() + std::clamp(count, 0, static_cast<int>(items.size())), items.end());
    return items;
}

/// Picks by `weight(item, index)`. A draw of the very total gives the last item, whatever its weight.
template <class List>
ItemOf<List> GetWeightedRandom(const List& list, std::invocable<const ItemOf<List>&, int> auto weight) {
    const int size = static_cast<int>(std::ranges::size(list));
    if (size == 0) throw Error("Couldn't retrieve a weighted random value. " + TypeName(typeid(List)) + " is empty!");

    float total = 0;
    for (int i = 0; i < size; ++i) total += weight(list[i], i);

    float draw = Random::Range(0.0f, total);
    for (int i = 0; i < size; ++i) {
        const float share = weight(list[i], i);
        if (draw < share) return list[i];
        draw -= share;
    }
    return list[size - 1];
}

}  // namespace Quorvel::EnumerableExtensions
