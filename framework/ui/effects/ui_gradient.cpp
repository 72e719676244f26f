/*
 * Tints vertices by their place within their common bounds. The colours are blended across the
 * lower and the upper edge first, then between the two edges, and a changed colour marks the
 * vertices dirty.
 */
#include "framework/ui/effects/ui_gradient.h"

namespace Quorvel {

void UIGradient::ModifyVertices(std::span<Vertex> vertices) const {
    if (!IsActiveAndEnabled() || vertices.empty()) return;

    const Rect bounds = GetTopAndBottomPosition(vertices);
    for (Vertex& vertex : vertices) {
        const float across = InverseLerp(bounds.min.x, bounds.max.x, vertex.position.x);
        const float upward = InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y);
        const Color blend = Lerp(Lerp(_lowerLeft, _lowerRight, across), Lerp(_upperLeft, _upperRight, across), upward);
        // Multiplying keeps the vertex's own colour: a white blend leaves it as it is, a black one
        // blackens it.
        vertex.color = ToColor32(ToColor(vertex.color) * blend);
    }
}

Rect UIGradient::GetTopAndBottomPosition(std::span<const Vertex> vertices) {
    // Starting from a vertex and not from zero keeps the origin out of the bounds, and is why the
    // span must not be empty.
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    return bounds;
}

void UIGradient::Set(Color& corner, Color color) {
    corner = color;
    SetVerticesDirty();
}

}  // namespace Quorvel
