/*
 * Breaks styled text into lines, looks for a size at which they fit a box, and places the glyphs.
 * `LayOutText` shrinks and then places, while `MeasureText` only breaks lines at the style's own
 * size. Line breaking works in fractions of the text's size, so the advances are looked up once
 * and a trial size needs just a new limit.
 */
#include "platform/text/text_layout.h"

#include "platform/text/font.h"
#include "platform/text/rich_text.h"

namespace Platform {
namespace {

/// Text that was measured for a box fits it, whatever the rounding.
constexpr float Tolerance = 0.01f;
/// Halvings in the search for the largest size that fits.
constexpr int ShrinkSteps = 8;
// Lies above the space in value, so `IsBlank` is false for it and no line breaks after it.
constexpr char32_t NoBreakSpace = 0xA0;

/// A blank or a control character: a line may break after it, and does not count it at its end.
bool IsBlank(char32_t code) {
    return code <= U' ';
}

/// Its measures are fractions of the text's size.
struct Line {
    size_t begin = 0;
    /// Before the blanks that it ends with.
    size_t end = 0;
    /// Where the next line begins.
    size_t next = 0;
    float width = 0;
    /// That of its largest character.
    float scale = 0;
};

struct Block {
    std::vector<Line> lines;
    float size = 0;
    Vector2 extent{0, 0};
    bool splitsWord = false;

    bool Fits(Vector2 room) const { return extent.x <= room.x + Tolerance && extent.y <= room.y + Tolerance; }
    bool FitsWhole(Vector2 room) const { return !splitsWord && Fits(room); }
};

class Typesetter {
public:
    Typesetter(const Font& font, std::string_view text, const TextStyle& style)
        : _font(font), _style(style), _characters(ParseRichText(text, style.size)) {
        for (const StyledCharacter& character : _characters) {
            _advances.push_back(font.Advance(IsBlank(character.code) ? U' ' : character.code) * character.scale);
        }
    }

    Block BreakLines(float size, float width) const {
        // At size 20, a width of 200 gives a limit of about 10. Without wrapping, only a newline
        // ends a line early.
        const float limit = _style.wrap ? (width + Tolerance) / size : std::numeric_limits<float>::infinity();
        Block block{.size = size};
        // `TakeLine` takes at least one character, so this ends. Empty text gives no lines, and a
        // final newline adds no empty one.
        for (size_t begin = 0; begin < _characters.size(); begin = block.lines.back().next) {
            const Line& line = block.lines.emplace_back(TakeLine(begin, limit, block.splitsWord));
            block.extent.x = std::max(block.extent.x, line.width * size);
            block.extent.y += HeightOf(line, size);
        }
        return block;
    }

    Block ShrinkToFit(Vector2 room) const {
        Block best = BreakLines(_style.size, room.x);
        if (best.FitsWhole(room) || _style.minScale >= 1) return best;

        // The smallest size is kept if no trial fits. From 40 with a `minScale` of 0.5, the search
        // tries 30 first, and after eight halvings the gap of 20 is below 0.1.
        best = BreakLines(_style.size * _style.minScale, room.x);
        float tooLarge = _style.size;
        for (int step = 0; step < ShrinkSteps; ++step) {
            Block trial = BreakLines((best.size + tooLarge) / 2, room.x);
            if (trial.FitsWhole(room)) {
                best = std::move(trial);
            } else {
                tooLarge = trial.size;
            }
        }
        return best;
    }

    TextLayout Place(const Block& block, Rect box) const {
        // `fits` looks at the extent alone, so text with a split word can still count as fitting.
        TextLayout layout{.extent = block.extent, .size = block.size, .fits = block.Fits(box.Size())};
        // An alignment of 0 sets the block at the bottom, 1 at the top. With 0.5, a block 40 high
        // in a box from 0 to 100 has its top at 70.
        float top = box.min.y + (box.Height() - block.extent.y) * _style.alignment.y + block.extent.y;
        for (const Line& line : block.lines) {
            const float height = HeightOf(line, block.size);
            const float left = box.min.x + (box.Width() - line.width * block.size) * _style.alignment.x;
            // Centres the capitals in the line: with a height of 24 and capitals of 14, the
            // baseline lies 19 below the top, which leaves 5 above and below.
            PlaceLine(line, {left, top - (height + _font.CapitalHeight() * line.scale * block.size) / 2}, layout);
            top -= height;
        }
        return layout;
    }

private:
    float HeightOf(const Line& line, float size) const { return line.scale * size * _style.lineHeight; }

    // With advances of 1 and a limit of 4, "ab cd" overflows at d. The line saved after the blank
    // is returned, with `end` 2 and `next` 3, so the following one begins at c.
    Line TakeLine(size_t begin, float limit, bool& splitsWord) const {
        Line line{.begin = begin, .end = begin, .next = begin};
        std::optional<Line> atLastBreak;
        for (float pen = 0; line.next < _characters.size();) {
            const StyledCharacter& character = _characters[line.next];
            const bool blank = IsBlank(character.code);
            pen += _advances[line.next];
            // Blanks may hang over the limit, and the first visible character is taken however
            // wide it is, or the line could stay empty.
            if (!blank && pen > limit && line.end > begin) {
                splitsWord |= !atLastBreak;
                return atLastBreak.value_or(line);
            }

            ++line.next;
            // Blanks count too, so a line that holds just a newline still has a height.
            line.scale = std::max(line.scale, character.scale);
            if (character.code == U'\n') break;
            if (!blank) {
                line.end = line.next;
                line.width = pen;
            }
            if (line.end > begin && (blank || EndsHyphenatedPart(line.end))) atLastBreak = line;
        }
        return line;
    }

    /// A minus sign stays with its number.
    bool EndsHyphenatedPart(size_t end) const {
        return end > 1 && _characters[end - 1].code == U'-' && !IsBlank(_characters[end - 2].code);
    }

    void PlaceLine(const Line& line, Vector2 pen, TextLayout& layout) const {
        for (size_t index = line.begin; index < line.end; ++index) {
            const StyledCharacter& character = _characters[index];
            if (!IsBlank(character.code) && character.code != NoBreakSpace) {
                layout.glyphs.push_back({.code = character.code,
                                         .pen = pen,
                                         .size = layout.size * character.scale,
                                         .color = character.color,
                                         .line = static_cast<int>(layout.lineLengths.size()),
                                         .column = static_cast<int>(index - line.begin)});
            }
            pen.x += _advances[index] * layout.size;
        }
        // Added after the glyphs, which use the count of earlier lines as their own line's index.
        layout.lineLengths.push_back(static_cast<int>(line.end - line.begin));
    }

    const Font& _font;
    const TextStyle& _style;
    std::vector<StyledCharacter> _characters;
    std::vector<float> _advances;
};

}  // namespace

TextLayout LayOutText(const Font& font, std::string_view text, const TextStyle& style, Rect box) {
    const Typesetter typesetter(font, text, style);
    return typesetter.Place(typesetter.ShrinkToFit(box.Size()), box);
}

Vector2 MeasureText(const Font& font, std::string_view text, const TextStyle& style, float width) {
    return Typesetter(font, text, style).BreakLines(style.size, width).extent;
}

}  // namespace Platform
