/*
 * Passes the button's clicks on as `Click` and shows whatever text the mediator gives it,
 * unchanged.
 */
#include "game/screens/daily_bonus/daily_bonus_view.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"

namespace Purrbit {

void DailyBonusView::Awake() {
    _references.btClick.Clicked.Subscribe(this, [this] { Click.Raise(); });
}

void DailyBonusView::SetText(std::string text) {
    _references.txtTimer.SetText(std::move(text));
}

}  // namespace Purrbit
