// A named picture on an atlas page. It is a cheap value; the default one is no sprite, tests false and draws nothing.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/math.h"

namespace Platform {

class Texture;

/// The screen is 1920 canvas units high, and the run view 18 world units.
inline constexpr float CanvasUnitsPerWorldUnit = 1920.0f / 18;

/// The edges of a sprite that keep their size when it is stretched, in canvas units.
struct SliceBorders {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const SliceBorders&) const = default;
};

/// In texture coordinates.
inline const Rect WholeTexture{{0, 0}, {1, 1}};

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> page;
    Rect uv = WholeTexture;
    /// In canvas units.
    Vector2 size{0, 0};
    /// In canvas units from the lower left corner.
    Vector2 pivot{0, 0};
    SliceBorders borders;

    /// The whole texture, a canvas unit to the pixel, with the pivot in its middle.
    static Sprite FromTexture(std::shared_ptr<Texture> texture, std::string name = {});

    explicit operator bool() const { return page != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Around the pivot, in canvas units.
    Rect Bounds() const { return Rect::FromSize(-pivot, size); }
};

}  // namespace Platform
