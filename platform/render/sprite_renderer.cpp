/*
 * Draws one sprite with the object's transform, after converting canvas units to world units.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/scene/scene_object.h"

namespace Platform {

SpriteRenderer::SpriteRenderer(Sprite sprite, int sortingOrder) : _sprite(std::move(sprite)) {
    SetSortingOrder(sortingOrder);
}

Rect SpriteRenderer::Bounds() const {
    return BoundsOf(MakeQuad(_sprite.Bounds(), {}, {}), SpriteToWorld());
}

void SpriteRenderer::Draw(Painter& painter) {
    painter.Draw(_sprite, SpriteToWorld(), _color, SharedMaterial().get());
}

Matrix SpriteRenderer::SpriteToWorld() const {
    // A world unit is 1920 / 18, about 106.7 canvas units, so a sprite 320 wide spans 3 world
    // units before the object's own scale.
    static const Matrix canvasToWorldUnits = MakeMatrix({0, 0}, 0, Vector2(1 / CanvasUnitsPerWorldUnit));
    return Object().LocalToWorld() * canvasToWorldUnits;
}

}  // namespace Platform
