// Gives the player ten seconds after a death to revive the cat, for fish or for an advertisement, or to fall back to
// the checkpoint. It never changes the run's state, only the time scale.
#pragma once

#include "framework/ui/screens/ui_screen.h"
#include "game/shell/purrbit.h"

namespace Quorvel {
class IFinanceProcessor;
}

namespace Purrbit {

class CountdownView;
class GameControl;
class IAdvertisementManager;
class RespawnCostReturner;

class CountdownScreen final : public UIScreen<>, public ITickable {
public:
    /// Seconds of scaled time.
    static constexpr float AllTime = 10;

    CountdownScreen(CountdownView& view, GameControl& gameControl, RespawnCostReturner& costs,
                    IFinanceProcessor& finance, IAdvertisementManager& adverts);

    ScreenStyle Style() const override { return ScreenStyle::None; }
    void Tick() override;

private:
    Task<> ShowAsync() override;
    Task<> HideAsync() override;

    /// It shows, and waits neither for an advertisement nor for the bank.
    bool IsCounting() const { return State() == ScreenState::Visible && !_suspended; }
    void SetSuspended(bool suspended);

    void PayFish();
    void WatchAds();
    void OnAdsResult(bool watched);
    void LoseProgress();

    template <class T>
    Task<> ShowAndWaitAsync();

    CountdownView& _view;
    GameControl& _gameControl;
    RespawnCostReturner& _costs;
    IFinanceProcessor& _finance;
    IAdvertisementManager& _adverts;

    Connection _onAdReady;
    float _currentTime = 0;
    int _fishBonusValue = 0;
    int _fishCostValue = 0;
    bool _suspended = false;
};

}  // namespace Purrbit
