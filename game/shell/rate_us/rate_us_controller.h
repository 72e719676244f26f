// Decides when the rate-us window is offered: unasked, only until the player has tapped a star in it.
#pragma once

#include "framework/engine/settings/stored_value.h"
#include "game/shell/purrbit.h"
#include "platform/container/contracts.h"
#include "platform/runtime/task.h"

namespace Quorvel {
class IScreenManager;
}

namespace Purrbit {

class IRateUsController {
public:
    virtual ~IRateUsController() = default;

    /// With `force`, also for a player who has rated. Nothing while the window is open.
    virtual void ShowRateUs(bool force) = 0;
};

class RateUsController final : public IRateUsController, public Tracked {
public:
    using Interfaces = InterfaceList<IRateUsController>;

    explicit RateUsController(IScreenManager& screenManager) : _screenManager(screenManager) {}

    bool CanShowRateUs() const { return !_rateUsVisible; }
    void ShowRateUs(bool force) override;

private:
    Task<> ShowAsync();

    IScreenManager& _screenManager;
    StoredValue<bool> _rateUsShown{"RateUsController.rateUsShown", false};
    bool _rateUsVisible = false;
};

}  // namespace Purrbit
