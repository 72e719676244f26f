// The colours of the interface that are not baked into its pictures.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/math.h"

namespace Purrbit::Palette {

inline constexpr Color Plum = Color::Rgb(0x3b2540);
inline constexpr Color Faint = Color::Rgb(0x9a7f78);
inline constexpr Color Green = Color::Rgb(0x7ed348);
inline constexpr Color Blue = Color::Rgb(0x4fb4e8);
inline constexpr Color Red = Color::Rgb(0xf0605d);
inline constexpr Color Grey = Color::Rgb(0xcfc6cf);
inline constexpr Color Sunlight = Color::Rgb(0xfff3b0);

}  // namespace Purrbit::Palette
