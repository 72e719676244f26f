// Where drawing goes: a render texture, or a part of the window.
#pragma once

#include "platform/device/screen.h"
#include "platform/render/render_texture.h"

namespace Platform {

struct Surface {
    /// Null is the window.
    RenderTexture* texture = nullptr;
    /// In pixels from the lower left corner.
    Vector2Int origin{0, 0};
    Vector2Int size{0, 0};

    static Surface Of(RenderTexture& texture) { return {.texture = &texture, .size = texture.Size()}; }
    /// The game's area.
    static Surface OfScreen() { return {.origin = Screen::Viewport().min, .size = Screen::Size()}; }
    /// The game's area and the bars round it.
    static Surface OfWindow() { return {.size = Screen::WindowSize()}; }
};

}  // namespace Platform
