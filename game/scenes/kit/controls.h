// Buttons, bars and counters in the game's look. A button's object is named after the field that holds it, without
// the underscore, since scenarios press it by that name.
#pragma once

#include <initializer_list>

#include "game/scenes/kit/elements.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"

namespace Purrbit::Kit {

/// Green is the main action and blue an advertisement. White is there to be tinted.
enum class Face { Green, Cream, Blue, Red, Gold, White };

/// A button that is one picture, at `scale` times its size.
Button& AddPictureButton(SceneObject& parent, std::string name, std::string_view sprite, Place place, float scale = 1);
Button& AddSquareButton(SceneObject& parent, std::string name, std::string_view icon, Place place,
                        Face face = Face::Cream);
/// There are green, cream and red ones.
Button& AddRoundButton(SceneObject& parent, std::string name, std::string_view icon, Place place,
                       Face face = Face::Cream, float scale = 1);

struct WideButtonOptions {
    /// Left empty for a caption that its view fills.
    std::string term;
    /// Optional. It stands at the left.
    std::string icon;
    Place at;
    /// The face needs a height of 136.
    Vector2 size{520, 140};
    Face face = Face::Green;
    float textSize = 50;
};

struct WideButton {
    Button& button;
    SpriteImage& face;
    Label& caption;
    SpriteImage* icon;
};

WideButton AddWideButton(SceneObject& parent, std::string name, const WideButtonOptions& options);

/// The rule for every row of wide buttons: their captions shrink together, to the size at which the longest that shows
/// fits, so that none stands smaller than its neighbours. `holder` keeps the rule, and may hold no other row.
void ShareCaptionSize(SceneObject& holder, std::initializer_list<const WideButton*> row);

struct ProgressBar {
    Slider& slider;
    SpriteImage& fill;
};

ProgressBar AddProgressBar(SceneObject& parent, std::string name, Place place, float width);

struct FishCounter {
    /// The whole counter, with its plus.
    Button& button;
    SpriteImage& fish;
    Label& amount;
};

/// In the top right corner.
FishCounter AddFishCounter(SceneObject& parent, std::string buttonName);

}  // namespace Purrbit::Kit
