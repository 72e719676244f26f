/*
 * Assembles the interface's shared controls from pictures, groups and texts. A button starts as
 * the picture of its face, the Button component goes on that same object, and icons and captions
 * become its children, so that they move with it. The composite controls come back as small
 * structs of references, through which the caller sets texts or wires clicks; the scene's objects
 * own the parts.
 */
#include "game/scenes/kit/controls.h"

#include <array>
#include <vector>

#include "platform/ui/layout/shared_text_size.h"

namespace Purrbit::Kit {
namespace {

/// A face has a lip at its foot, so what stands on it is this far above the middle.
constexpr float Lift = 7;

// The square shape in red gives "ui_square_red". The names must stand in the order of Face's
// values, since the value is the index; at() throws for a face without a name.
std::string SpriteOf(std::string_view shape, Face face) {
    constexpr std::array Names{"green", "cream", "blue", "red", "gold", "white"};
    return "ui_" + std::string(shape) + "_" + Names.at(static_cast<size_t>(face));
}

Button& MakeButton(SpriteImage& face, std::string name) {
    face.Object().SetName(std::move(name));
    return face.Object().AddComponent<Button>();
}

}  // namespace

Button& AddPictureButton(SceneObject& parent, std::string name, std::string_view sprite, Place place, float scale) {
    return MakeButton(AddPicture(parent, sprite, std::move(place), scale), std::move(name));
}

Button& AddSquareButton(SceneObject& parent, std::string name, std::string_view icon, Place place, Face face) {
    Button& button = AddPictureButton(parent, std::move(name), SpriteOf("square", face), std::move(place));
    AddPicture(button.Object(), icon, {0, Lift}, 0.8f);
    return button;
}

Button& AddRoundButton(SceneObject& parent, std::string name, std::string_view icon, Place place, Face face,
                       float scale) {
    Button& button = AddPictureButton(parent, std::move(name), SpriteOf("round", face), std::move(place), scale);
    // Lift and size both follow the face's scale: at 1.2 the icon is raised by 6 and drawn at
    // 0.84.
    AddPicture(button.Object(), icon, {0, 5 * scale}, 0.7f * scale);
    return button;
}

WideButton AddWideButton(SceneObject& parent, std::string name, const WideButtonOptions& options) {
    constexpr float Margin = 30;
    constexpr float IconWidth = 90;

    SpriteImage& face = AddPicture(parent, SpriteOf("button", options.face), options.at, options.size);
    SpriteImage* icon = nullptr;
    if (!options.icon.empty()) {
        // The icon is placed by its middle: 30 + 45 puts it 75 from the left edge, so its space
        // begins right after the margin.
        icon = &AddPicture(face.Object(), options.icon, {Margin + IconWidth / 2, Lift, Anchors::Left}, 0.7f);
    }
    // The caption gives up the icon's width and shifts right by half of it. On a button 390 wide
    // with an icon, the box is 240 wide and centred at 45, so it runs from 120 after the left edge
    // to 30 before the right one.
    const float taken = icon ? IconWidth : 0;
    Label& caption = AddText(face.Object(), "Caption",
                             {.term = options.term,
                              .at = {taken / 2, Lift},
                              .box = {options.size.x - 2 * Margin - taken, options.size.y - 50},
                              .size = options.textSize,
                              .ink = options.face == Face::Cream ? Ink::Plum : Ink::Outlined});
    return {MakeButton(face, std::move(name)), face, caption, icon};
}

// Collects the labels themselves, so the WideButton structs need not outlive the call.
void ShareCaptionSize(SceneObject& holder, std::initializer_list<const WideButton*> row) {
    std::vector<Label*> captions;
    for (const WideButton* button : row) captions.push_back(&button->caption);
    holder.AddComponent<SharedTextSize>(captions);
}

ProgressBar AddProgressBar(SceneObject& parent, std::string name, Place place, float width) {
    constexpr float Inset = 10;
    // The fill's two round ends, which it shows even when it is empty.
    constexpr Vector2 LeastFill{40, 38};

    SceneObject& track = AddPicture(parent, "ui_bar_track", std::move(place), {width, 56}).Object();
    track.SetName(std::move(name));
    // The way is shorter than the track by the insets and the least fill, which the fill adds
    // back. For a width of 600 it is 540, so the fill grows from 40 to 580 and keeps 10 clear at
    // each end. The width must be above 60.
    SceneObject& way = AddGroup(track, "Way", {}, {width - 2 * Inset - LeastFill.x, LeastFill.y});
    SpriteImage& fill = AddPicture(way, "ui_bar_fill", {}, {LeastFill.x, 0}, Palette::Green);
    return {track.AddComponent<Slider>({.fill = fill.GetRectTransform()}), fill};
}

// The place is fixed at the top right; a caller that needs another moves the button's object
// afterwards. The button sits on the whole group, which is 124 high, not on the pill of 96.
FishCounter AddFishCounter(SceneObject& parent, std::string buttonName) {
    SceneObject& counter = AddGroup(parent, std::move(buttonName), {-190, -100, Anchors::TopRight}, {320, 124});
    AddPicture(counter, "ui_pill", {}, {320, 96});
    SpriteImage& fish = AddPicture(counter, "icon_fish", {-98, 2}, 0.75f);
    Label& amount = AddText(counter, "Amount", {.at = {14, 2}, .box = {128, 56}});
    AddPicture(counter, "ui_badge_plus", {120, 0});
    return {counter.AddComponent<Button>(), fish, amount};
}

}  // namespace Purrbit::Kit
