/*
 * Turns button clicks into the view's own events and writes the values that the countdown screen
 * hands it. It decides nothing itself: which buttons show and what they cost comes from outside.
 */
#include "game/screens/countdown/countdown_view.h"

#include <fmt/format.h>

#include "platform/runtime/errors.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"

namespace Purrbit {

void CountdownView::Awake() {
    _references.btPayFish.Clicked.Subscribe(this, [this] { PayClick.Raise(); });
    _references.btWatchAds.Clicked.Subscribe(this, [this] { WatchAdsClick.Raise(); });
    _references.btLoseProgress.Clicked.Subscribe(this, [this] { LoseProgressClick.Raise(); });
    // Hidden only after the buttons are wired; the screen's `ShowAsync` activates the object
    // later.
    Object().SetActive(false);
}

void CountdownView::SetTextFishPrice(int value) {
    _references.txtFishPrice.SetText(std::to_string(value));
}

void CountdownView::SetTextFishBonus(int value) {
    _references.txtFishBonus.SetText(fmt::format("+{}", value));
}

// Starts with both buttons on and takes away the one that the type excludes: `OnlyAds` leaves the
// advertisement and hides the fish button. An unknown type throws before either button is touched.
void CountdownView::ButtonsActiveState(RevivalPayType payType) {
    bool ads = true, money = true;
    switch (payType) {
        case RevivalPayType::OnlyMoney: ads = false; break;
        case RevivalPayType::MoneyAndAds: break;
        case RevivalPayType::OnlyAds: money = false; break;
        default: throw ArgumentError("payType is out of range");
    }
    _references.btWatchAds.Object().SetActive(ads);
    _references.btPayFish.Object().SetActive(money);
}

void CountdownView::SetLoseProgressActive(bool active) {
    _references.goLoseProgress.SetActive(active);
}

// The sense is inverted: ready switches the indicators off. Empty entries are skipped.
void CountdownView::SetIndicatorsState(bool ready) {
    for (SceneObject* indicator : _references.indicators) {
        if (indicator) indicator->SetActive(!ready);
    }
}

}  // namespace Purrbit
