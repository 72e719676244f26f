// Where the screen's shape lies among the common ones.
#pragma once

#include <array>

#include "framework/core/quorvel.h"

namespace Quorvel::GfxUtils {

// NOLINTNEXTLINE(readability-identifier-naming): fixed names, which read as the ratios.
enum class AspectRatio { Aspect_4_3, Aspect_16_10, Aspect_16_9, Aspect_20_9 };

/// By `AspectRatio`. Divided in `float`, like the screen's, so that a screen of that shape meets its value exactly.
inline constexpr std::array<float, 4> AspectValue{4.0f / 3, 16.0f / 10, 16.0f / 9, 20.0f / 9};

/// The longer side over the shorter.
float CurrentAspectRatio();

/// How far the screen lies from `a` towards `b`, from 0 to 1; 0 when they are the same.
float AspectRatioK(AspectRatio a, AspectRatio b);

}  // namespace Quorvel::GfxUtils
