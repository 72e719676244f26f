/*
 * Passes text, values and positions on to one panel's label, bar and transform; these are held by
 * reference, so const methods can still change the display.
 */
#include "game/screens/main/planet_panel.h"

#include "platform/tween/transform_tweens.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/rect_transform.h"

namespace Purrbit {

void PlanetPanel::SetSeasonText(std::string text) const {
    txtSeason.SetText(std::move(text));
}

void PlanetPanel::SetSlider(int max, int value, Color color) const {
    // The maximum goes first, so that the value is set against the new range.
    slider.SetSliderMaxValue(max);
    slider.SetSliderValue(value);
    slider.SetSliderImgColor(color);
}

void PlanetPanel::SetPosition(float x) const {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void PlanetPanel::Move(float endX, float startX, float duration) const {
    Tweens::MoveX(rect.Object(), endX, duration).From(startX).SetEase(Ease::Linear).SetUnscaled();
}

}  // namespace Purrbit
