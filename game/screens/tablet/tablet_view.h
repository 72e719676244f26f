// The plate that slides up over a closed planet: what opens it, and the button that buys it.
#pragma once

#include <string_view>

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace Platform {
class Button;
class Label;
class RectTransform;
}  // namespace Platform

namespace Purrbit {

class TabletView final : public Component {
public:
    /// Slides a second.
    static constexpr float SpeedUp = 2.3f;
    static constexpr float SpeedDown = 3.5f;
    /// The anchored y of the lowered tablet; raised, it is 0.
    static constexpr float YValue = -1400;
    /// The threshold of a planet that is still to come.
    static constexpr int ComingSoonThreshold = 1000;

    struct References {
        RectTransform& tabletRect;
        Button& button;
        Label& buttonFishCount;
        Label& infoCount;
        Label& comingSoon;
        /// Holds the texts of the progress.
        SceneObject& allText;
        /// The lower plate, with the button.
        SceneObject& tabletTwo;
        Ease tabletEase = Ease::Unset;
    };

    Event<> OnTryBuyPlanet;

    explicit TabletView(References references) : _references(references) {}

    /// The button takes presses only from a raising to the next lowering.
    void TabletMove(bool up);
    void SetTabletInfo(std::string_view progress, int threshold, int price);

private:
    void Start() override;

    References _references;
};

}  // namespace Purrbit
