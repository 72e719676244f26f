/*
 * Draws a skeleton in the world and measures it, both through RigToWorld, so that the bounds lie
 * where the sprites are painted.
 */
#include "platform/animation/skeleton_renderer.h"

#include <optional>

#include "platform/scene/scene_object.h"

namespace Platform {

SkeletonRenderer::SkeletonRenderer(SkeletonData data, int sortingOrder) : Skeleton(std::move(data)) {
    SetSortingOrder(sortingOrder);
}

Rect SkeletonRenderer::Bounds() const {
    std::optional<Rect> bounds;
    for (const Piece& piece : Pieces()) {
        const Matrix toWorld = RigToWorld() * piece.toRig;
        for (const Vertex& corner : MakeQuad(piece.sprite->Bounds(), {}, {})) {
            const Vector2 point = TransformPoint(toWorld, corner.position);
            // The first corner starts the box; starting from a zero rectangle would stretch it to
            // the world's origin.
            bounds = bounds ? Rect{glm::min(bounds->min, point), glm::max(bounds->max, point)} : Rect{point, point};
        }
    }
    return bounds.value_or(Renderer::Bounds());
}

void SkeletonRenderer::Draw(Painter& painter) {
    Paint(painter, RigToWorld(), _color, SharedMaterial().get());
}

Matrix SkeletonRenderer::RigToWorld() const {
    // The rightmost matrix acts first: canvas units become world units, then the object places
    // them.
    return Object().LocalToWorld() * MakeMatrix({0, 0}, 0, Vector2(1 / CanvasUnitsPerWorldUnit));
}

}  // namespace Platform
