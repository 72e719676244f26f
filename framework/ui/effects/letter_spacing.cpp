/*
 * Moves the glyphs of a finished text mesh sideways. `ModifyMesh` flattens the mesh into a
 * triangle stream, finds the glyph of each vertex by its index, six to a glyph, and rebuilds the
 * mesh from the moved vertices.
 */
#include "framework/ui/effects/letter_spacing.h"

#include "platform/runtime/log.h"
#include "platform/ui/graphics/label.h"

namespace Quorvel {

void LetterSpacing::SetSpacing(float spacing) {
    if (std::exchange(_spacing, spacing) != spacing) SetVerticesDirty();
}

void LetterSpacing::ModifyMesh(Mesh& mesh) {
    constexpr size_t VerticesPerGlyph = 6;

    const auto* label = Object().GetComponent<Label>();
    if (!label) return Log::Warning("LetterSpacing: Missing Text component");
    const TextLayout& layout = label->Layout();
    if (layout.glyphs.empty()) return;

    std::vector<Vertex> stream;
    mesh.GetTriangleStream(stream);
    // A spacing of 7 at font size 40 gives a gap of 2.8.
    const float gap = _spacing * layout.size / 100;
    for (size_t i = 0; i < stream.size(); ++i) {
        // An outlined label goes through its glyphs twice.
        const PlacedGlyph& glyph = layout.glyphs[i / VerticesPerGlyph % layout.glyphs.size()];
        const auto gapsInLine = static_cast<float>(layout.lineLengths[glyph.line] - 1);
        // In a centred line of four glyphs, alignment 0.5 moves columns 0 to 3 by -1.5, -0.5, 0.5
        // and 1.5 gaps, so the middle stays put.
        stream[i].position.x += gap * (static_cast<float>(glyph.column) - gapsInLine * label->Style().alignment.x);
    }
    mesh.Clear();
    mesh.AddTriangleStream(stream);
}

}  // namespace Quorvel
