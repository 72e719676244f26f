// Drawing on demand, and figures about it. Without a window nothing is drawn, and pictures come back blank.
#pragma once

#include "platform/render/image.h"

namespace Platform {

class Material;
class RenderTexture;
class Texture;
class Window;

namespace Graphics {

/// Makes the current engine draw into the window, which must outlive it.
void Attach(const Window& window);
/// Whether the engine has a window, real or offscreen.
bool IsAvailable();

void Clear(RenderTexture& target, Color color);

/// Replaces all of `target` by all of `source`, scaled to fit, through a pass of the material if there is one.
void Blit(const Texture& source, RenderTexture& target, const Material* material = nullptr, int pass = 0);

/// Draws the game's area as the player would see it now, overlays included.
Image Screenshot();
/// What `Engine::Draw` has left in the window, bars included. A swap spoils it.
Image ReadWindow();

/// Those of the last frame or screenshot.
int DrawCalls();

/// Waits until all that has been asked for is drawn, for measuring.
void Finish();

}  // namespace Graphics
}  // namespace Platform
