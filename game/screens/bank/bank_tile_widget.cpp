/*
 * Fills one offer's tile and lets its price label serve two purposes, the price and a countdown.
 * The seconds left decide which is shown: SetWaiting starts the countdown, Update runs it down,
 * and the stored price returns at zero.
 */
#include "game/screens/bank/bank_tile_widget.h"

#include <algorithm>
#include <cmath>

#include "framework/client/text/time_extensions.h"
#include "platform/assets/localization.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/sprite_image.h"

namespace Purrbit {

void BankTileWidget::SetAmount(std::string text) {
    // The factory writes "x" before the reward's label, which a pack does not have.
    const bool hasAmount = text.size() > 1;
    // A bare "x" has one character and hides the label, while "x5" has two and shows it.
    _references.txtAmount.Object().SetActive(hasAmount);
    _references.txtAmount.SetText(std::move(text));
}

void BankTileWidget::SetPriceValue(std::string text) {
    _price = std::move(text);
    // During a wait the new price is only stored, so it does not overwrite the countdown.
    if (_waitingSeconds <= 0) ShowPrice();
}

void BankTileWidget::ShowPrice() {
    const bool isFree = _price.empty();
    _references.imgCurrency.Object().SetActive(!isFree);
    _references.txtPrice.SetText(isFree ? Localization::Translate(FreeTerm) : _price);
}

void BankTileWidget::SetWaiting(float seconds) {
    _waitingSeconds = std::max(0.0f, seconds);
    // No real count equals -1, so the next ShowWaiting writes its text even if the same second was
    // shown before.
    _shownSeconds = -1;
    _waitingSeconds > 0 ? ShowWaiting() : ShowPrice();
}

void BankTileWidget::ShowWaiting() {
    // Rounded up, so 0.2 seconds left still reads as 1, and zero is never shown as a wait.
    const int seconds = static_cast<int>(std::ceil(_waitingSeconds));
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    _references.imgCurrency.Object().SetActive(false);
    _references.txtPrice.SetText(TimeExtensions::ToLocalizedFormattedString(FromSeconds(seconds), true));
}

void BankTileWidget::Update() {
    if (_waitingSeconds <= 0) return;
    _waitingSeconds -= Time::UnscaledDelta();
    _waitingSeconds > 0 ? ShowWaiting() : ShowPrice();
}

void BankTileWidget::SetIcon(Sprite icon) {
    _references.imgIcon.SetSprite(std::move(icon));
}

void BankTileWidget::Awake() {
    _references.btBuy.Clicked.Subscribe(this, &BankTileWidget::DoBuyClick);
}

}  // namespace Purrbit
