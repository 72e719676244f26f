/*
 * Assembles windows from the kit's pictures, texts and buttons. A backdrop fills the canvas, a
 * panel carries its ribbon, and the ribbon in turn carries the title and the cat, so that they
 * move and scale with the panel as it pops in.
 */
#include "game/scenes/kit/windows.h"

#include <array>

#include "framework/ui/controls/ui_rotate_it.h"
#include "platform/assets/sprites.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/graphics/raw_image.h"

namespace Purrbit::Kit {
namespace {

class PopIn final : public Component {
    void OnEnable() override {
        // Ends a tween left from an earlier showing, so that two never pull at the scale at once.
        // The new one runs on unscaled time, and so also while the game's time stands still.
        Tweens::Kill(Object());
        Tweens::Scale(Object(), Vector3(1), 0.2f).From(Vector3(0.85f)).SetEase(Ease::OutBack).SetUnscaled();
    }
};

void AddTitle(SceneObject& panel, const PanelOptions& options) {
    // Both tables are indexed by the enum's value, so their order must follow Ribbon and Peek:
    // Ribbon::Blue is 1 and gives "ui_ribbon_blue".
    constexpr std::array Ribbons{"ui_ribbon_red", "ui_ribbon_blue", "ui_ribbon_green", "ui_ribbon_gold",
                                 "ui_ribbon_purple"};
    constexpr std::array Peeks{"", "ui_peek", "ui_peek_happy", "ui_peek_sad"};

    const char* sprite = Ribbons.at(static_cast<size_t>(options.ribbon));
    SceneObject& ribbon = AddPicture(panel, sprite, {0, -10, Anchors::Top}, {700, 168}).Object();
    if (options.peek != Peek::None) AddPicture(ribbon, Peeks.at(static_cast<size_t>(options.peek)), {0, 138});
    AddText(ribbon, "Title",
            {.term = options.titleTerm, .at = {0, 18}, .box = {500, 76}, .size = 60, .ink = Ink::Outlined});
}

}  // namespace

// Not made with AddPicture, which would let the pointer through.
SpriteImage& AddBackdrop(SceneObject& canvas, float darkness) {
    return AddLayer(canvas, "Backdrop")
        .AddComponent<SpriteImage>(Sprites::Get("ui_solid"), Palette::Plum.WithAlpha(darkness));
}

UIBlurTexture& AddBlurredBackdrop(SceneObject& canvas) {
    SceneObject& picture = AddLayer(canvas, "imgBlur");
    picture.AddComponent<RawImage>();
    auto& blur = picture.AddComponent<UIBlurTexture>();
    blur.SetVeil(AddBackdrop(canvas, 0.5f));
    return blur;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, const PanelOptions& options) {
    SpriteImage& sheet = AddPicture(parent, "ui_panel", options.at, options.size);
    // AddPicture has turned this off; a tap on the sheet must not reach what is behind it.
    sheet.SetRaycastTarget(true);
    SceneObject& panel = sheet.Object();
    panel.SetName(std::move(name));
    panel.AddComponent<PopIn>();
    if (!options.titleTerm.empty()) AddTitle(panel, options);
    return panel;
}

// Both offsets point inwards: on a panel of 900 by 600 the corner is at (450, 300) from the
// middle, and the button at (420, 270).
Button& AddCloseButton(SceneObject& panel, std::string name) {
    return AddRoundButton(panel, std::move(name), "icon_close", {-30, -30, Anchors::TopRight}, Face::Red);
}

SpriteImage& AddRays(SceneObject& parent, Place place, float diameter) {
    // A full turn takes 360 / 12 = 30 seconds.
    constexpr float DegreesPerSecond = -12;
    SpriteImage& rays = AddPicture(parent, "ui_rays", std::move(place), Vector2(diameter), Palette::Sunlight);
    rays.Object().AddComponent<UIRotateIt>(DegreesPerSecond);
    return rays;
}

}  // namespace Purrbit::Kit
