#include "platform/render/draw_list.h"

#include <algorithm>

namespace Platform {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void DrawList::Reset(Vector2Int targetSize) {
    _target = {{0, 0}, targetSize};
    _count = 0;
}

void DrawList::Add(const DrawStyle& style, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    const Rect bounds = BoundsOf(vertices);
    if (indices.empty() || !Overlap(bounds, _target) || (style.clip && !Overlap(bounds, *style.clip))) return;

    Batch& batch = BatchFor(style, bounds);
    batch.mesh.Append(vertices, indices);
    batch.covered.push_back(bounds);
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
