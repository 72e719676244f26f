/*
 * Builds each piece as a child object of the given parent and returns a reference to go on with.
 * Pictures and texts are groups with a component added, so AddGroup alone turns a Place into a
 * position and an anchor.
 */
#include "game/scenes/kit/elements.h"

#include "platform/assets/sprites.h"
#include "platform/ui/graphics/localized_text.h"

namespace Purrbit::Kit {
namespace {

/// As a fraction of the text's size.
constexpr float OutlineWidth = 0.1f;

Color ColorOf(Ink ink) {
    switch (ink) {
        case Ink::Plum: return Palette::Plum;
        case Ink::Faint: return Palette::Faint;
        case Ink::Warning: return Palette::Red;
        // White comes from the return below; this ink's plum is the outline, which AddText sets.
        case Ink::Outlined: break;
    }
    return Color::White();
}

}  // namespace

SceneObject& AddGroup(SceneObject& parent, std::string name, Place place, Vector2 size) {
    return RectTransform::Create(parent, std::move(name), size, {place.x, place.y}, place.anchor).Object();
}

SceneObject& AddLayer(SceneObject& parent, std::string name) {
    return RectTransform::CreateStretched(parent, std::move(name)).Object();
}

SpriteImage& AddPicture(SceneObject& parent, std::string_view sprite, Place place, Vector2 size, Color tint) {
    auto& image =
        AddGroup(parent, std::string(sprite), place, size).AddComponent<SpriteImage>(Sprites::Get(sprite), tint);
    // Lets the pointer through to what lies behind; AddPanel turns this back on for its sheet.
    image.SetRaycastTarget(false);
    return image;
}

SpriteImage& AddPicture(SceneObject& parent, std::string_view sprite, Place place, float scale) {
    return AddPicture(parent, sprite, place, Sprites::Get(sprite).size * scale);
}

Label& AddText(SceneObject& parent, std::string name, const TextOptions& options) {
    // An outlined text of size 60 gets an outline of 0.1 * 60 = 6. Other inks get a width of zero,
    // so the outline colour does not show.
    const TextStyle style{.size = options.size,
                          .alignment = options.alignment,
                          .outlineWidth = options.ink == Ink::Outlined ? OutlineWidth : 0,
                          .outlineColor = Palette::Plum};
    SceneObject& object = AddGroup(parent, std::move(name), options.at, options.box);
    auto& label = object.AddComponent<Label>("", style, ColorOf(options.ink));
    if (!options.term.empty()) object.AddComponent<LocalizedText>(options.term);
    return label;
}

}  // namespace Purrbit::Kit
