// What the windows have in common: the backdrop that stops taps, the titled panel and the close button.
#pragma once

#include "framework/ui/effects/ui_blur_texture.h"
#include "game/scenes/kit/canvases.h"
#include "game/scenes/kit/controls.h"

namespace Purrbit::Kit {

/// Darkens all that lies behind the canvas, and keeps the pointer from it.
SpriteImage& AddBackdrop(SceneObject& canvas, float darkness = 0.6f);

/// The same over a blurred picture, which the view takes each time it shows.
UIBlurTexture& AddBlurredBackdrop(SceneObject& canvas);

enum class Ribbon { Red, Blue, Green, Gold, Purple };

/// The cat that peeks over the ribbon.
enum class Peek { None, Curious, Happy, Sad };

struct PanelOptions {
    /// Without one there is no ribbon.
    std::string titleTerm;
    Place at;
    /// Content keeps 60 from the sides and 80 from the bottom; the ribbon takes 100 at the top.
    Vector2 size{900, 600};
    Ribbon ribbon = Ribbon::Blue;
    Peek peek = Peek::Curious;
};

/// A cream panel that pops in whenever it appears.
SceneObject& AddPanel(SceneObject& parent, std::string name, const PanelOptions& options);

/// On the panel's top right corner.
Button& AddCloseButton(SceneObject& panel, std::string name = "btClose");

/// Slowly turning rays, for behind a reward.
SpriteImage& AddRays(SceneObject& parent, Place place, float diameter);

}  // namespace Purrbit::Kit
