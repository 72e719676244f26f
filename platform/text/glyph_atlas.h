// The pictures of the characters in use, packed on a texture as they are first asked for. A full page is not cleared
// but replaced, so meshes that hold the old one stay right.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/texture.h"
#include "platform/text/text_layout.h"

namespace Platform {

struct AtlasGlyph {
    /// From the pen, in fractions of the font size.
    Rect box;
    Rect fillUv;
    Rect outlineUv;
};

/// Reach it with `Engine::Instance`.
class GlyphAtlas {
public:
    struct Lookup {
        TexturePtr page;
        /// One for each that was asked for.
        std::vector<AtlasGlyph> glyphs;
    };

    GlyphAtlas();
    ~GlyphAtlas();

    /// Pictures of the default font, all on one page, that are crisp when a unit of size covers that many pixels.
    Lookup Find(std::span<const PlacedGlyph> glyphs, float outlineWidth, float pixelsPerUnit);

private:
    class Page;

    std::unique_ptr<Page> _page;
};

}  // namespace Platform
