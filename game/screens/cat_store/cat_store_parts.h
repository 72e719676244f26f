// The pieces of the cat store's view: the buttons that a cat's state shows, the choose button's look, the texts of an
// info panel and the row of dots under the carousel.
#pragma once

#include <string>
#include <vector>

#include "game/shell/purrbit.h"
#include "platform/runtime/math.h"
#include "platform/scene/template.h"

namespace Platform {
class Label;
class SceneObject;
class SpriteImage;
}  // namespace Platform

namespace Purrbit {

class CircleSelector;

/// The layouts of a panel's buttons. The store never chooses `OnlyAds`.
enum class PayButtonsStates { Choice = 0, OpenCloth = 1, OnlyAds = 3, OnlyFish = 4, FishAndAds = 5 };

/// Which of the panel's buttons a layout shows, one flag per button in the panel's order.
struct ButtonsStateModel {
    PayButtonsStates stateName;
    std::vector<bool> activeStates;
};

class ButtonsPanelComponent {
public:
    ButtonsPanelComponent(std::vector<ButtonsStateModel> saveStates, std::vector<SceneObject*> bts)
        : _saveStates(std::move(saveStates)), _bts(std::move(bts)) {}

    /// A layout without a row leaves the buttons as they are.
    void ActivateButtons(PayButtonsStates state) const;

private:
    std::vector<ButtonsStateModel> _saveStates;
    std::vector<SceneObject*> _bts;
};

/// Lit when the cat shown is the one that runs.
class ChoiceButtonComponent {
public:
    struct References {
        SpriteImage& imgMiddle;
        SpriteImage& imgCircle;
    };

    explicit ChoiceButtonComponent(References references) : _scene(references) {}

    void SetState(bool on);
    bool IsOn() const { return _color.a == 1; }

private:
    References _scene;
    Color _color = Color::White();
};

struct PanelStoreItemInfoComponent {
    Label& txtInfo;
    Label& txtStatus;
    Label& txtWatchAdsNumber;
    Label& txtFishCost;

    void SetInfo(std::string text) const;
    void SetStatus(std::string text) const;
    void SetWatchAdsNumber(std::string text) const;
    void SetFishCost(std::string text) const;
};

/// One dot per cat; the lit one is the cat shown.
class SelectorsComponent {
public:
    struct References {
        SceneObject& skinsSelectorParent;
        /// A dot: a `CircleSelector` on its picture, centred on its object.
        Template circleTemplate;
        /// From one dot's middle to the next.
        float spacing = 58;
    };

    explicit SelectorsComponent(References references) : _scene(std::move(references)) {}

    void SpawnCharactersSelectors(int count);
    /// Fades the dot to dim or to lit, in real time.
    void SetAlpha(bool low, int index) const;
    void AllSelectorsLow() const;

private:
    References _scene;
    std::vector<CircleSelector*> _skinsSelectors;
};

}  // namespace Purrbit
