// A planet's progress bar and season on the main screen. There are two, so that one can slide in as the other leaves.
#pragma once

#include <string>

#include "game/screens/main/slider_component.h"

namespace Platform {
class Label;
class RectTransform;
}  // namespace Platform

namespace Purrbit {

struct PlanetPanel {
    RectTransform& rect;
    SliderComponent& slider;
    Label& txtSeason;

    void SetSeasonText(std::string text) const;
    void SetSlider(int max, int value, Color color) const;
    /// From its anchor.
    void SetPosition(float x) const;
    /// In the interface world, and in unscaled time.
    void Move(float endX, float startX, float duration) const;
};

}  // namespace Purrbit
