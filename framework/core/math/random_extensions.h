// Draws from a given generator. Both bounds are included, and may come in either order.
#pragma once

#include <cstdint>

#include "framework/core/quorvel.h"
#include "platform/runtime/random.h"

namespace Quorvel::RandomExtensions {

/// In [0, 1], to eight decimal places.
float RandomK(IRandomSource& random);
/// In [0, 100].
float RandomPercent(IRandomSource& random);

/// Each bound has about half the chance of a number between them. Equal bounds take no draw.
int RandomRange(IRandomSource& random, int min, int max);
int64_t RandomRange(IRandomSource& random, int64_t min, int64_t max);
/// A multiple of `step`, between the bounds as they are once cut toward zero to such multiples.
int RandomRange(IRandomSource& random, int min, int max, int step);

float RandomRange(IRandomSource& random, float min, float max);
double RandomRange(IRandomSource& random, double min, double max);

}  // namespace Quorvel::RandomExtensions
