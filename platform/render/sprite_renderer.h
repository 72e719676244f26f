// Shows a sprite in the world, with its pivot on the object.
#pragma once

#include "platform/render/renderer.h"

namespace Platform {

class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(Sprite sprite = {}, int sortingOrder = 0);

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    Rect Bounds() const override;
    void Draw(Painter& painter) override;

private:
    Matrix SpriteToWorld() const;

    Sprite _sprite;
    Color _color = Color::White();
};

}  // namespace Platform
