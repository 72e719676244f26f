/*
 * Loads one scalable font into memory and answers questions about it through FreeType. Measures
 * are read in the font's own units and divided by the units per em, so they hold for any size.
 * `Rasterize` loads a character's outline, copies it out, renders the fill and perhaps a stroked
 * edge, and stamps them into images that share one box. `Check` turns FreeType's error codes into
 * exceptions.
 */
#include "platform/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "platform/assets/asset_folder.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"

namespace Platform {
namespace {

/// FreeType counts lengths in sixty-fourths of a pixel.
constexpr float SubpixelsPerPixel = 64;

template <auto Release>
struct Releaser {
    void operator()(auto* pointer) const { Release(pointer); }
};

template <class Pointer, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<Release>>;

using Glyph = Owned<FT_Glyph, FT_Done_Glyph>;

void Check(FT_Error error) {
    if (error != 0) throw ContentError(fmt::format("The font cannot be drawn: FreeType error {}.", error));
}

/// Runs one of FreeType's operations that make a glyph.
template <class Operation>
Glyph MakeGlyph(FT_Glyph from, Operation operation) {
    // The operation replaces `from` with a new glyph and leaves the source to its owner. Ownership
    // is taken only after the check, since on an error `from` may still be the source.
    Check(operation(&from));
    return Glyph(from);
}

Glyph ToBitmap(const Glyph& shape) {
    return MakeGlyph(shape.get(),
                     [](FT_Glyph* glyph) { return FT_Glyph_To_Bitmap(glyph, FT_RENDER_MODE_NORMAL, nullptr, false); });
}

/// A band that reaches `width` pixels to either side of the shape's edge.
Glyph Stroke(const Glyph& shape, float width) {
    FT_Stroker created = nullptr;
    Check(FT_Stroker_New(shape->library, &created));
    const Owned<FT_Stroker, FT_Stroker_Done> stroker(created);
    // A width of 1.5 pixels is passed as 96.
    FT_Stroker_Set(created, std::lround(width * SubpixelsPerPixel), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    return MakeGlyph(shape.get(), [created](FT_Glyph* glyph) { return FT_Glyph_Stroke(glyph, created, false); });
}

const FT_BitmapGlyphRec& BitmapOf(const Glyph& glyph) {
    return *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
}

Rect BoxOf(const Glyph& glyph) {
    const FT_BitmapGlyphRec& picture = BitmapOf(glyph);
    const Vector2 size(picture.bitmap.width, picture.bitmap.rows);
    // `top` is the height of the first row above the baseline: with 20 and 25 rows, the box
    // reaches from -5 to 20.
    return Rect::FromSize(Vector2(picture.left, picture.top) - Vector2(0, size.y), size);
}

/// Adds the glyph's coverage to the alpha of an image that covers `box`.
void Stamp(const Glyph& glyph, Rect box, Image& image) {
    const FT_BitmapGlyphRec& picture = BitmapOf(glyph);
    // Image rows run down from the top of the box: with `box.max.y` at 21 and `top` at 20, the
    // glyph starts in row 1.
    const Vector2Int corner(picture.left - static_cast<int>(box.min.x), static_cast<int>(box.max.y) - picture.top);
    for (int y = 0; y < static_cast<int>(picture.bitmap.rows); ++y) {
        for (int x = 0; x < static_cast<int>(picture.bitmap.width); ++x) {
            uint8_t& alpha = image.At(corner.x + x, corner.y + y).a;
            // The sum is made as an int and capped: 200 and 100 give 255, where a byte would wrap
            // to 44.
            alpha = static_cast<uint8_t>(std::min(alpha + picture.bitmap.buffer[y * picture.bitmap.pitch + x], 255));
        }
    }
}

}  // namespace

struct Font::Face {
    /// FreeType reads from these for as long as the face lives.
    Bytes file;
    // Members are destroyed from last to first, so the face goes before its library, and both
    // before the bytes.
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> face;
    float capitalHeight = 0;

    float ToFraction(FT_Pos fontUnits) const {
        return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM);
    }
};

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>()) {
    _face->file = Files::ReadBytes(file);

    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library));
    _face->library.reset(library);

    FT_Face face = nullptr;
    // A failure leaves `face` null, which the test below reports with the file's name.
    FT_New_Memory_Face(library, _face->file.data(), std::ssize(_face->file), 0, &face);
    _face->face.reset(face);
    if (!face || !FT_IS_SCALABLE(face)) throw ContentError(fmt::format("{} is no scalable font.", file.string()));

    Check(FT_Load_Char(face, U'H', FT_LOAD_NO_SCALE));
    // H has a flat top and stands on the baseline, so its top bearing is the height of the
    // capitals.
    _face->capitalHeight = _face->ToFraction(face->glyph->metrics.horiBearingY);
}

Font::~Font() = default;

Font& Font::Default() {
    if (Font* font = Engine::FindInstance<Font>()) return *font;
    return Engine::Current().Install(std::make_unique<Font>(AssetFolder::FontFile()));
}

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(_face->face.get(), character) != 0;
}

float Font::Advance(char32_t character) const {
    FT_Face face = _face->face.get();
    FT_Fixed advance = 0;
    Check(FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance));
    return _face->ToFraction(advance);
}

float Font::CapitalHeight() const {
    return _face->capitalHeight;
}

GlyphPicture Font::Rasterize(char32_t character, int size, float outlineWidth) const {
    FT_Face face = _face->face.get();
    // Changes the shared face although the method is const. The measures do not notice, as they
    // are read without scaling.
    Check(FT_Set_Pixel_Sizes(face, 0, size));
    // Hinting would fit the shape to a grid of pixels that it is not drawn on.
    Check(FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
    // The face has a single slot that the next load overwrites, so the glyph is copied out.
    const Glyph shape = MakeGlyph(nullptr, [face](FT_Glyph* glyph) { return FT_Get_Glyph(face->glyph, glyph); });
    const Glyph fill = ToBitmap(shape);
    const Glyph edge = outlineWidth > 0 ? ToBitmap(Stroke(shape, outlineWidth)) : nullptr;

    const Rect inner = BoxOf(fill);
    const Rect outer = edge ? BoxOf(edge) : inner;
    GlyphPicture picture{.box = {glm::min(inner.min, outer.min) - 1.0f, glm::max(inner.max, outer.max) + 1.0f}};
    picture.fill = Image(picture.box.Size(), {255, 255, 255, 0});
    Stamp(fill, picture.box, picture.fill);
    if (edge) {
        // The band covers only the surroundings of the edge, so the fill is kept beneath it to
        // close the middle.
        picture.outline = picture.fill;
        Stamp(edge, picture.box, picture.outline);
    }
    return picture;
}

}  // namespace Platform
