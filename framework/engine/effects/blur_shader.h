// A Gaussian blur in two passes, one for each axis.
#pragma once

#include <string_view>

#include "framework/core/quorvel.h"
#include "platform/render/material.h"

namespace Quorvel::BlurShader {

inline constexpr int HorizontalPass = 1;
inline constexpr int VerticalPass = 2;

/// A pass reaches four times this many pixels to each side.
inline constexpr std::string_view Radius = "_Radius";

MaterialPtr MakeMaterial();

}  // namespace Quorvel::BlurShader
