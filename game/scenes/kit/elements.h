// The smallest pieces of a view: groups, pictures and texts. None of them stops the pointer.
#pragma once

#include <string>
#include <string_view>

#include "game/scenes/kit/palette.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/sprite_image.h"
#include "platform/ui/rect_transform.h"

namespace Purrbit::Kit {

/// Where an element's middle is, in canvas units with y up: from the parent's middle, or from another anchor of it.
struct Place {
    float x = 0;
    float y = 0;
    Vector2 anchor = Anchors::Center;
};

/// An empty rectangle to put others in.
SceneObject& AddGroup(SceneObject& parent, std::string name, Place place = {}, Vector2 size = {});
/// One that fills its parent.
SceneObject& AddLayer(SceneObject& parent, std::string name);

/// Stretched, or sliced if the sprite has borders. The object is named after the sprite.
SpriteImage& AddPicture(SceneObject& parent, std::string_view sprite, Place place, Vector2 size,
                        Color tint = Color::White());
/// At `scale` times the sprite's own size.
SpriteImage& AddPicture(SceneObject& parent, std::string_view sprite, Place place = {}, float scale = 1);

/// Plum is for text on cream; white with a plum outline for text on colour and over the scene.
enum class Ink { Plum, Faint, Warning, Outlined };

struct TextOptions {
    /// Left empty for a label that its view fills.
    std::string term;
    Place at;
    /// The text wraps, and then shrinks, to stay inside it.
    Vector2 box{600, 80};
    float size = 44;
    Ink ink = Ink::Plum;
    Vector2 alignment = Anchors::Center;
};

Label& AddText(SceneObject& parent, std::string name, const TextOptions& options);

}  // namespace Purrbit::Kit
