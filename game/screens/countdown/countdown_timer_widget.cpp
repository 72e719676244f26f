/*
 * Draws the time left: with a full ring of 10, a value of 7.4 fills it to 0.74 and writes "7".
 */
#include "game/screens/countdown/countdown_timer_widget.h"

#include <cmath>

#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/sprite_image.h"

namespace Purrbit {

void CountdownTimerWidget::SetValue(float seconds) {
    _references.imgTimer.SetFillAmount(seconds / _references.clampValue);
    _references.txtTimer.SetText(std::to_string(static_cast<int>(std::floor(seconds))));
}

}  // namespace Purrbit
