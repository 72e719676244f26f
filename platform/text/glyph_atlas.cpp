#include "platform/text/glyph_atlas.h"

#include <map>
#include <optional>

#include <stb_rect_pack.h>

#include "platform/runtime/errors.h"
#include "platform/text/font.h"

namespace Platform {
namespace {

constexpr int PageSize = 1024;
constexpr float SmallestPicture = 8;
constexpr float LargestPicture = 256;

/// Pictures are drawn at a half to two thirds of their size, where filtering keeps them sharp between pixels too.
constexpr float Oversampling = 1.4f;

/// Sizes come in two steps to the octave, so that shrunken labels and resized windows share their pictures.
int PictureSize(float pixels) {
    const float wanted = std::clamp(pixels * Oversampling, SmallestPicture, LargestPicture);
    return static_cast<int>(std::lround(std::exp2(std::ceil(2 * std::log2(wanted)) / 2)));
}

}  // namespace

class GlyphAtlas::Page {
public:
    Page() { stbrp_init_target(&_packer, PageSize, PageSize, _nodes.data(), PageSize); }

    /// None when they do not all fit.
    std::optional<Lookup> Find(std::span<const PlacedGlyph> glyphs, float outlineWidth, float pixelsPerUnit) {
        Lookup lookup{_texture};
        for (const PlacedGlyph& glyph : glyphs) {
            const Key key{Font::Default().Has(glyph.code) ? glyph.code : 0, PictureSize(glyph.size * pixelsPerUnit),
                          outlineWidth};
            if (!_glyphs.contains(key) && !Add(key)) return std::nullopt;
            lookup.glyphs.push_back(_glyphs.at(key));
        }
        return lookup;
    }

private:
    struct Key {
        char32_t code;
        int size;
        float outlineWidth;

        auto operator<=>(const Key&) const = default;
    };

    bool Add(const Key& key) {
        const auto size = static_cast<float>(key.size);
        const GlyphPicture picture = Font::Default().Rasterize(key.code, key.size, key.outlineWidth * size);
        const std::optional<Rect> fill = Pack(picture.fill);
        const std::optional<Rect> outline = key.outlineWidth > 0 ? Pack(picture.outline) : fill;
        if (!fill || !outline) return false;
        _glyphs[key] = {{picture.box.min / size, picture.box.max / size}, *fill, *outline};
        return true;
    }

    std::optional<Rect> Pack(const Image& picture) {
        stbrp_rect place{.w = picture.Width(), .h = picture.Height()};
        if (stbrp_pack_rects(&_packer, &place, 1) == 0) return std::nullopt;
        _texture->Paste(picture, {place.x, place.y});
        return _texture->UvOf({place.x, place.y}, picture.Size());
    }

    TexturePtr _texture = std::make_shared<Texture>(Image({PageSize, PageSize}));
    stbrp_context _packer{};
    std::array<stbrp_node, PageSize> _nodes{};
    std::map<Key, AtlasGlyph> _glyphs;
};

GlyphAtlas::GlyphAtlas() : _page(std::make_unique<Page>()) {}
GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas::Lookup GlyphAtlas::Find(std::span<const PlacedGlyph> glyphs, float outlineWidth, float pixelsPerUnit) {
    // Text that overflows even an empty page makes do with coarser pictures.
    for (const float detail : {1.0f, 1.0f, 0.5f, 0.25f, 0.0f}) {
        if (auto lookup = _page->Find(glyphs, outlineWidth, pixelsPerUnit * detail)) return *std::move(lookup);
        _page = std::make_unique<Page>();
    }
    throw ArgumentError("The text does not fit on a page of glyphs.");
}

}  // namespace Platform
