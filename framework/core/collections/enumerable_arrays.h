// Sizing, filling, comparing and sorting arrays. New items are value-initialised, and a negative size is an error.
#pragma once

#include <vector>

#include "framework/core/collections/enumerable_extensions.h"

namespace Quorvel::EnumerableExtensions {

bool ArraysEqual(const auto& a1, const auto& a2) {
    return std::ranges::equal(a1, a2);
}

/// Whether `sequence` stands in `array` at that offset. An empty one never does.
bool IsMatch(const auto& array, const auto& sequence, int arrayOffset = 0) {
    const auto length = std::ranges::ssize(sequence);
    if (std::ranges::empty(array) || length == 0 || std::ranges::ssize(array) < arrayOffset + length) return false;
    if (arrayOffset < 0) throw IndexError("The offset is negative.");
    return std::ranges::equal(std::views::counted(std::ranges::begin(array) + arrayOffset, length), sequence);
}

/// Cuts or extends the array in place.
template <class T>
void FixSize(std::vector<T>& items, int maxCount) {
    if (maxCount < 0) throw ArgumentError("An array cannot have a negative size.");
    items.resize(maxCount);
}

template <class T>
[[nodiscard]] std::vector<T> Resize(std::vector<T> items, int size) {
    FixSize(items, size);
    return items;
}

template <class T>
[[nodiscard]] std::vector<T> FixSize(std::vector<T>&& items, int maxCount) {
    return Resize(std::move(items), maxCount);
}

template <class T>
void ExtendArray(std::vector<T>& items, int atLeastCount) {
    if (std::ssize(items) < atLeastCount) FixSize(items, atLeastCount);
}

/// An empty array gives an empty one for any range.
template <class T>
std::vector<T> GetRange(const std::vector<T>& items, int startIndex, int length) {
    if (items.empty()) return {};
    if (startIndex < 0 || length < 0 || length > std::ssize(items) - startIndex)
        throw ArgumentError("The range is outside the array.");
    return {items.begin() + startIndex, items.begin() + startIndex + length};
}

template <class Array>
Array& Populate(Array& items, const ItemOf<Array>& value) {
    std::fill(std::ranges::begin(items), std::ranges::end(items), value);
    return items;
}

auto CreateArray(int length, std::invocable auto defaultCreator) {
    if (length < 0) throw ArgumentError("An array cannot have a negative size.");
    std::vector<decltype(defaultCreator())> items;
    std::generate_n(std::back_inserter(items), length, std::ref(defaultCreator));
    return items;
}

/// Not stable.
void Sort(auto& items, auto keySelector) {
    std::ranges::sort(items, {}, std::move(keySelector));
}

}  // namespace Quorvel::EnumerableExtensions
