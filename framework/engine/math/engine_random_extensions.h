// Draws from the engine's random source. Both bounds are included.
#pragma once

#include <optional>
#include <ranges>
#include <span>

#include "framework/core/quorvel.h"
#include "platform/runtime/math.h"

namespace Quorvel::EngineRandomExtensions {

bool RandomBool();
/// In [0, 100].
float RandomPercent();
float RandomFloat(float min, float max);
int RandomInt(int min, int max);
/// In [x, y].
float RandomRange(Vector2 bounds);
Vector2 OnUnitCircle();

/// The index that `RandomItem` picks among `count` items; none of no items.
std::optional<size_t> RandomIndex(size_t count, std::span<const float> chances);

/// Picks in proportion to the chances, or evenly when they add up to next to nothing. No items give the type's default.
/// Raises `IndexError` unless there is one chance for each item.
template <std::ranges::random_access_range Items>
std::ranges::range_value_t<Items> RandomItem(const Items& items, std::span<const float> chances) {
    const std::optional<size_t> index = RandomIndex(std::ranges::size(items), chances);
    return index ? items[*index] : std::ranges::range_value_t<Items>();
}

}  // namespace Quorvel::EngineRandomExtensions
