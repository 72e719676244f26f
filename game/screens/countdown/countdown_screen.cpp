/*
 * Runs the revival countdown and turns its three buttons into payment, advertisement or surrender.
 * `ShowAsync` takes the cost and bonus once and refills the clock; `Tick` then drains it and gives
 * up at zero. Each choice passes through `IsCounting`, so nothing is accepted while the bank or an
 * advertisement has the countdown suspended. The outcome goes to the game control, and `GoBack`
 * closes the window.
 */
#include "game/screens/countdown/countdown_screen.h"

#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/finance/prices/prices.h"
#include "framework/client/finance/rewards/rewards.h"
#include "game/play/control/game_control.h"
#include "game/play/revival/respawn_cost_returner.h"
#include "game/screens/bank/bank_screen.h"
#include "game/screens/countdown/countdown_timer_widget.h"
#include "game/screens/countdown/countdown_view.h"
#include "game/services/adverts/advertisement_manager_extensions.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

CountdownScreen::CountdownScreen(CountdownView& view, GameControl& gameControl, RespawnCostReturner& costs,
                                 IFinanceProcessor& finance, IAdvertisementManager& adverts)
    : _view(view), _gameControl(gameControl), _costs(costs), _finance(finance), _adverts(adverts) {
    _view.PayClick.Subscribe(this, &CountdownScreen::PayFish);
    _view.WatchAdsClick.Subscribe(this, &CountdownScreen::WatchAds);
    _view.LoseProgressClick.Subscribe(this, &CountdownScreen::LoseProgress);
}

Task<> CountdownScreen::ShowAsync() {
    // Both amounts are kept for the whole showing, so the price on the button is the one that
    // `PayFish` charges.
    _fishBonusValue = _costs.ReturnBonusValue();
    _fishCostValue = _costs.ReturnRespawnCost();
    _view.SetTextFishPrice(_fishCostValue);
    _view.SetTextFishBonus(_fishBonusValue);
    _view.ButtonsActiveState(RevivalPayType::MoneyAndAds);
    _view.Object().SetActive(true);

    // The present readiness is shown first, and the subscription then follows its changes until
    // `HideAsync` disconnects it.
    _view.SetIndicatorsState(_adverts.CanShowRewardAd());
    _onAdReady = _adverts.RewardAdReady.Subscribe([this](bool ready) { _view.SetIndicatorsState(ready); });

    _suspended = false;
    _currentTime = AllTime;
    _view.SetLoseProgressActive(true);
    co_return;
}

Task<> CountdownScreen::HideAsync() {
    _onAdReady.Disconnect();
    _view.SetIndicatorsState(false);
    _view.Object().SetActive(false);
    co_return;
}

void CountdownScreen::Tick() {
    if (!IsCounting()) return;
    // Scaled, so that it stands still while time does.
    _currentTime -= Time::Delta();
    _view.Timer().SetValue(_currentTime);
    if (_currentTime <= 0) LoseProgress();
}

// The flag blocks the buttons and the clock, while the scale stops whatever else runs on scaled
// time. Resuming sets the scale to 1, not to what it was before.
void CountdownScreen::SetSuspended(bool suspended) {
    _suspended = suspended;
    Time::SetScale(suspended ? 0.0f : 1.0f);
}

template <class T>
Task<> CountdownScreen::ShowAndWaitAsync() {
    SetSuspended(true);
    // Time runs again however the window ends, also when it cannot show.
    try {
        co_await Screens().ShowAndWaitAsync<T>();
    } catch (...) {
        SetSuspended(false);
        throw;
    }
    SetSuspended(false);
}

// The payment is started and not awaited; the revival follows in the same call.
void CountdownScreen::PayFish() {
    if (!IsCounting()) return;
    const SoftCurrencyPrice price(_fishCostValue);
    // Short of fish, the bank opens over the countdown, which waits for it and can then be pressed again.
    if (!_finance.IsEnough(price)) {
        ShowAndWaitAsync<BankScreen>().Forget();
        return;
    }
    _finance.ProcessAsync(price).Forget();
    _gameControl.RevivalBuyFish();
    GoBack();
}

void CountdownScreen::WatchAds() {
    if (!IsCounting() || !_adverts.CanShowRewardAd()) return;
    // The three buttons wait for the answer, so that a watched advertisement cannot be lost to another choice.
    SetSuspended(true);
    // The answer may come after the screen is gone, so the callback holds a handle and checks it
    // instead of using a bare `this`.
    AdvertisementManagerExtensions::ShowRewardAd(_adverts, [screen = Handle<CountdownScreen>(this)](bool watched) {
        if (screen) screen->OnAdsResult(watched);
    });
}

void CountdownScreen::OnAdsResult(bool watched) {
    // An answer that arrives when the screen is no longer visible grants no bonus and revives
    // nobody.
    if (State() != ScreenState::Visible) return;
    SetSuspended(false);
    if (watched) _finance.ProcessAsync(SoftCurrencyReward(_fishBonusValue, "", "")).Forget();
    // The window closes whether or not the advertisement was watched; `AdsCallback` receives the
    // result and the fish bonus is given only for a full watch.
    GoBack();
    _gameControl.AdsCallback(watched);
}

// Reached from the button and from `Tick` when the time is up.
void CountdownScreen::LoseProgress() {
    if (!IsCounting()) return;
    _gameControl.SkipRevival();
    GoBack();
}

}  // namespace Purrbit
