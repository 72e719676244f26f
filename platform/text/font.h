// A typeface: the measures of its characters, and their pictures at any size. Measures are fractions of the font size,
// with y up from the baseline.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/image.h"

namespace Platform {

/// A character drawn in white. Both pictures cover the same box, which has a clear pixel all round.
struct GlyphPicture {
    Image fill;
    /// The character thickened by the outline; empty when none was asked for.
    Image outline;
    /// In pixels from the pen.
    Rect box;
};

class Font {
public:
    /// Raises `IoError`, or `ContentError` when the file is no scalable font.
    explicit Font(const std::filesystem::path& file);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// The engine's font, which the first call loads from among the assets.
    static Font& Default();

    bool Has(char32_t character) const;
    /// How far the character moves the pen.
    float Advance(char32_t character) const;
    float CapitalHeight() const;

    /// The size and the outline's width are pixels. A character that the font lacks gives its placeholder.
    GlyphPicture Rasterize(char32_t character, int size, float outlineWidth = 0) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
};

}  // namespace Platform
