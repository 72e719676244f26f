// Colours written as text.
#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/math.h"

namespace Platform {

/// Reads "#RRGGBB" and "#RRGGBBAA", in either case, and nothing else.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace Platform
