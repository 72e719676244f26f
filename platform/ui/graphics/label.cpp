/*
 * Turns text into a layout, and the layout into glyph quads. The layout is made when first asked
 * for and dropped when the text, style or rectangle changes; a change of colour rebuilds only the
 * mesh. `GetMesh` calls `PopulateMesh`, which also refreshes the corners and the atlas page.
 */
#include "platform/ui/graphics/label.h"

#include "platform/runtime/engine.h"
#include "platform/text/font.h"
#include "platform/text/glyph_atlas.h"

namespace Platform {
namespace {

struct LabelEvents {
    Event<Label&> textChanged;
};

Label::GlyphCorners CornersOf(const PlacedGlyph& glyph, const AtlasGlyph& picture) {
    // The box is in fractions of the glyph's size: a pen at x 10, a size of 20 and a box from 0.1
    // start the quad at 12.
    const Vector2 min = glyph.pen + picture.box.min * glyph.size;
    const Vector2 max = glyph.pen + picture.box.max * glyph.size;
    return {min, {min.x, max.y}, max, {max.x, min.y}};
}

void AddGlyph(Mesh& mesh, const Label::GlyphCorners& corners, Rect uv, Color color) {
    Quad quad = MakeQuad({}, uv, ToColor32(color));
    for (size_t corner = 0; corner < quad.size(); ++corner) quad[corner].position = corners[corner];
    mesh.AddQuad(quad);
}

}  // namespace

Label::Label(std::string text, TextStyle style, Color color) : _text(std::move(text)), _style(std::move(style)) {
    SetColor(color);
    SetRaycastTarget(false);
}

Event<Label&>& Label::TextChanged() {
    return Engine::Instance<LabelEvents>().textChanged;
}

void Label::SetText(std::string text) {
    if (_text == text) return;
    _text = std::move(text);
    InvalidateLayout();
}

void Label::SetStyle(const TextStyle& style) {
    if (std::exchange(_style, style) != style) InvalidateLayout();
}

const TextLayout& Label::Layout() const {
    // The returned reference holds only until the layout is next invalidated.
    if (!_layout) _layout = LayOutText(Font::Default(), _text, _style, GetRectTransform().LocalRect());
    return *_layout;
}

Vector2 Label::PreferredSize(float width) const {
    return MeasureText(Font::Default(), _text, _style, width);
}

void Label::ForceMeshUpdate() {
    // `GetMesh` would otherwise return the kept mesh.
    SetVerticesDirty();
    GetMesh();
}

void Label::PopulateMesh(Mesh& mesh) {
    // A copy, since a handler may change the text.
    const std::vector<PlacedGlyph> glyphs = Layout().glyphs;
    const auto [page, pictures] = Engine::Instance<GlyphAtlas>().Find(glyphs, _style.outlineWidth, _pixelsPerUnit);
    _page = page;
    _corners.clear();
    std::ranges::transform(glyphs, pictures, std::back_inserter(_corners), CornersOf);
    // The corners are filled and no quad is made yet, so whatever a handler moves shows in this
    // mesh. A handler that sets another text marks the mesh dirty again, and the next `GetMesh`
    // builds it.
    TextChanged().Raise(*this);

    // Outlines and tagged glyphs have their own colours and take only the alpha of the label's.
    const Color fade = Color::White().WithAlpha(Alpha());
    // All outlines come before the first fill, so none covers a neighbouring glyph.
    if (_style.outlineWidth > 0) {
        for (size_t index = 0; index < glyphs.size(); ++index) {
            AddGlyph(mesh, _corners[index], pictures[index].outlineUv, _style.outlineColor * fade);
        }
    }
    for (size_t index = 0; index < glyphs.size(); ++index) {
        const std::optional<Color>& tagged = glyphs[index].color;
        AddGlyph(mesh, _corners[index], pictures[index].fillUv, tagged ? *tagged * fade : GetColor());
    }
}

void Label::InvalidateLayout() {
    _layout.reset();
    SetVerticesDirty();
}

}  // namespace Platform
