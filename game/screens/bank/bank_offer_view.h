// The window of one offer: its picture, its price and one button that buys it, over a blurred backdrop. It is the
// offer's widget itself, so the shop fills it as it fills the bank's. It starts hidden.
#pragma once

#include "framework/client/bank/ui/bank_item_widget.h"
#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"

namespace Platform {
class Button;
class Label;
class ParticleSystem;
}  // namespace Platform

namespace Quorvel {
class UIBlurTexture;
}

namespace Purrbit {

class BankOfferView final : public BankItemWidget {
public:
    struct References {
        Button& btClose;
        ParticleSystem& psGoldenCircles;
        /// What draws the eye to the offer; it plays while the window shows.
        Component& animatorBetterOffer;
        Label& txtPrice;
        Button& btBuy;
        UIBlurTexture& imgBlur;
    };

    Event<> CloseClick;

    explicit BankOfferView(References references) : _references(references) {}

    /// The picture and the amount are the window's own.
    void SetAmount(std::string) override {}
    void SetPriceValue(std::string text) override;
    void SetIcon(Sprite) override {}

    void Show();
    void Hide();

private:
    void Awake() override;

    References _references;
};

}  // namespace Purrbit
