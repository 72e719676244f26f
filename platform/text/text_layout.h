// Breaks text into lines and places its characters in a box. It needs the font's measures only, and draws nothing.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/runtime/math.h"

namespace Platform {

class Font;

struct TextStyle {
    float size = 44;
    /// Text that is too large for its box shrinks, down to this fraction of its size. At 1 it overflows instead.
    float minScale = 0.4f;
    /// Where the text lies in its box: (0, 0) is the lower left and (1, 1) the upper right, as with `Anchors`.
    Vector2 alignment{0.5f, 0.5f};
    /// Lines break at blanks and after hyphens; inside a word only when shrinking cannot make it fit.
    bool wrap = true;
    /// From one baseline to the next, as a fraction of the size. Capitals stand in the middle of it.
    float lineHeight = 1.2f;
    /// As a fraction of the size. It takes no room in the layout.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    bool operator==(const TextStyle&) const = default;
};

/// A character that shows: no blank and no tag.
struct PlacedGlyph {
    char32_t code = 0;
    /// On the baseline.
    Vector2 pen{0, 0};
    float size = 0;
    std::optional<Color> color;
    int line = 0;
    /// How many characters, blanks included, stand before it in its line.
    int column = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// The characters of each line, without the blanks at its end.
    std::vector<int> lineLengths;
    /// Of the block of lines.
    Vector2 extent{0, 0};
    /// The style's size, after shrinking.
    float size = 0;
    /// False when the text overflows its box even at the least size.
    bool fits = true;
};

TextLayout LayOutText(const Font& font, std::string_view text, const TextStyle& style, Rect box);

/// The extent of the text at its full size, in a box of that width and any height.
Vector2 MeasureText(const Font& font, std::string_view text, const TextStyle& style, float width);

}  // namespace Platform
