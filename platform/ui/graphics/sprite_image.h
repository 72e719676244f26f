// Shows a sprite over its rectangle: stretched, sliced or partly filled. Without a sprite it is a plain rectangle.
#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphics/graphic.h"

namespace Platform {

/// `Sliced` keeps the sprite's borders at their size, and squeezes them only in a rectangle too small for them.
enum class ImageType { Simple, Sliced, Filled };

/// Where a filled image starts. The radial ones go round from the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

class SpriteImage final : public Graphic {
public:
    /// It starts sliced if the sprite has borders, else simple.
    explicit SpriteImage(Sprite sprite = {}, Color color = Color::White());

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { SetAndRebuild(_sprite, std::move(sprite)); }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { SetAndRebuild(_type, type); }

    /// Makes this a filled image.
    void SetFillMethod(FillMethod method);
    /// From 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { SetAndRebuild(_fillAmount, Clamp01(amount)); }

    /// Shows a simple or filled image as large as fits in the middle of the rectangle, and unstretched.
    void SetPreserveAspect(bool preserve) { SetAndRebuild(_preserveAspect, preserve); }
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

    const Texture* MainTexture() const override { return _sprite.page.get(); }

private:
    void PopulateMesh(Mesh& mesh) override;
    Rect PictureArea() const;

    Sprite _sprite;
    ImageType _type;
    FillMethod _fillMethod = FillMethod::FromLeft;
    float _fillAmount = 1;
    bool _preserveAspect = false;
};

}  // namespace Platform
