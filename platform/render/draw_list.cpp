#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/render/texture.h"

namespace Platform {
namespace {

/// A rectangle this far over the target's edges holds the centres of all its pixels, whichever way edges are rounded.
constexpr float PixelCentreMargin = 0.25f;
/// Of a rectangle's area, what two triangles that are its halves may miss by rounding.
constexpr float AreaTolerance = 1e-3f;

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

/// Whether two triangles fill the rectangle of their bounds: four corners, and halves that add up to the whole.
bool IsFilledRectangle(std::span<const Vertex> vertices, std::span<const uint32_t> indices, Rect bounds) {
    if (vertices.size() != 4 || indices.size() != 6) return false;
    for (const Vertex& vertex : vertices) {
        const Vector2 at = vertex.position;
        if ((at.x != bounds.min.x && at.x != bounds.max.x) || (at.y != bounds.min.y && at.y != bounds.max.y))
            return false;
    }
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        if (std::ranges::any_of(indices.subspan(i, 3), [](uint32_t index) { return index >= 4; })) return false;
        const Vector2 a = vertices[indices[i]].position;
        const Vector2 b = vertices[indices[i + 1]].position;
        const Vector2 c = vertices[indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    const float whole = bounds.Width() * bounds.Height();
    return whole > 0 && std::abs(area - whole) <= whole * AreaTolerance;
}

}  // namespace

void DrawList::Reset(Vector2Int targetSize) {
    _target = {{0, 0}, targetSize};
    _count = 0;
    _hidesTarget = false;
}

void DrawList::Add(const DrawStyle& style, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    const Rect bounds = BoundsOf(vertices);
    if (indices.empty() || !Overlap(bounds, _target) || (style.clip && !Overlap(bounds, *style.clip))) return;

    if (Hides(style, vertices, indices, bounds)) {
        _count = 0;
        _hidesTarget = true;
    }
    Batch& batch = BatchFor(style, bounds);
    batch.mesh.Append(vertices, indices);
    batch.covered.push_back(bounds);
}

/// Only the plain shader with an opaque texture, or none, leaves nothing of what is behind, and only where it is not
/// clipped.
bool DrawList::Hides(const DrawStyle& style, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                     Rect bounds) const {
    const Rect pixelCentres{_target.min + PixelCentreMargin, _target.max - PixelCentreMargin};
    const bool isOpaqueStyle = !style.material && style.blend != BlendMode::Additive &&
                               (!style.texture || style.texture->IsOpaque()) &&
                               (!style.clip || Encloses(*style.clip, pixelCentres));
    return isOpaqueStyle && Encloses(bounds, pixelCentres) &&
           std::ranges::all_of(vertices, [](const Vertex& v) { return v.color.a == Color32::Opaque; }) &&
           IsFilledRectangle(vertices, indices, bounds);
}

DrawList::Batch& DrawList::BatchFor(const DrawStyle& style, Rect bounds) {
    for (size_t i = _count; i-- > 0;) {
        Batch& batch = _batches[i];
        if (batch.style == style) return batch;
        if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return Overlap(bounds, other); })) break;
    }

    if (_count == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_count++];
    batch.style = style;
    batch.mesh.Clear();
    batch.covered.clear();
    return batch;
}

}  // namespace Platform
