// Reads UTF-8 text with tags: `<color=#RRGGBB>` or `#RRGGBBAA`, `<size=60>` or `150%`, and their closing forms, which
// may nest. Other tags are skipped. A `<` that opens no tag is shown, and a damaged byte becomes U+FFFD.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/runtime/math.h"

namespace Platform {

struct StyledCharacter {
    char32_t code = 0;
    /// Of the text's own size.
    float scale = 1;
    /// None where the text has its own colour.
    std::optional<Color> color;
};

/// `size` is the text's own, against which absolute size tags are measured.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float size);

}  // namespace Platform
