/*
 * Sends the two buttons away and brings them back as a mirrored pair, with the offer's animator
 * switched off in between.
 */
#include "game/screens/main/hide_button_in_game_widget.h"

#include "framework/engine/settings/stored_value.h"
#include "game/play/effects/button_animations_component.h"
#include "platform/animation/animator.h"

namespace Purrbit {

void HideButtonInGameWidget::Start() {
    // Read once, so a count that changes later has no effect here; until Start has run, the
    // field's default also makes Hide and Show do nothing.
    _firstSession = StoredValue<int>(SESSIONNUMBER, 0).Value() == 0;
}

void HideButtonInGameWidget::Hide() {
    if (_firstSession) return;
    _references.animatorBetter.SetEnabled(false);
    _references.dayliReward.InInvisible();
    _references.betterOffer.InInvisible();
}

void HideButtonInGameWidget::Show() {
    if (_firstSession) return;
    _references.animatorBetter.SetEnabled(true);
    _references.dayliReward.OutInvisible();
    _references.betterOffer.OutInvisible();
}

}  // namespace Purrbit
