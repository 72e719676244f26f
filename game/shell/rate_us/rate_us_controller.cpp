#include "game/shell/rate_us/rate_us_controller.h"

#include "game/shell/rate_us/rate_us_window.h"
#include "platform/runtime/handle.h"

namespace Purrbit {

void RateUsController::ShowRateUs(bool force) {
    if (_rateUsVisible) return;
    if (_rateUsShown.Value() && !force) return;
    ShowAsync().Forget();
}

Task<> RateUsController::ShowAsync() {
    _rateUsVisible = true;
    // Closed again however the window ends, even if it cannot show, and only while the controller lives.
    const struct Closing {
        Handle<RateUsController> controller;
        ~Closing() {
            if (controller) controller->_rateUsVisible = false;
        }
    } closing{*this};

    const RateUsArgs args;
    co_await _screenManager.ShowAndWaitAsync<RateUsWindow>(args);
    if (closing.controller && *args.result == RateUsResult::Confirmed) _rateUsShown.SetValue(true);
}

}  // namespace Purrbit
