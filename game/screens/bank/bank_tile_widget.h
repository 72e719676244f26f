// The bank's widget of one offer: its picture, what it gives and its price on the buy button. An offer for nothing
// reads "free" there, and a pack, which has no amount, leaves the amount to the tile's own caption. An offer that
// cannot be bought again yet shows the time left in place of its price.
#pragma once

#include "framework/client/bank/ui/bank_item_widget.h"
#include "game/shell/purrbit.h"

namespace Platform {
class Button;
class Label;
class SpriteImage;
}  // namespace Platform

namespace Purrbit {

class BankTileWidget final : public BankItemWidget {
public:
    static constexpr std::string_view FreeTerm = "Bank/Free";

    struct References {
        SpriteImage& imgIcon;
        Label& txtAmount;
        Label& txtPrice;
        /// Beside the price, when there is one to pay.
        SpriteImage& imgCurrency;
        Button& btBuy;
    };

    explicit BankTileWidget(References references) : _references(references) {}

    void SetAmount(std::string text) override;
    void SetPriceValue(std::string text) override;
    void SetIcon(Sprite icon) override;
    /// Counts down in real time, since time stands still while the bank shows; at 0, or with 0, the price is back.
    void SetWaiting(float seconds);

private:
    void Awake() override;
    void Update() override;
    void ShowPrice();
    void ShowWaiting();

    References _references;
    std::string _price;
    float _waitingSeconds = 0;
    /// The whole seconds last shown, so that the text changes once a second.
    int _shownSeconds = -1;
};

}  // namespace Purrbit
