// The plain widget of an offer: an icon, an amount, a price and a button.
#pragma once

#include "framework/client/bank/ui/bank_item_widget.h"

namespace Platform {
class Button;
class Label;
class SpriteImage;
}  // namespace Platform

namespace Quorvel {

class BankSingleItemWidget final : public BankItemWidget {
public:
    struct References {
        /// A template may do without these two.
        SpriteImage* imgIcon = nullptr;
        Label* txtAmount = nullptr;

        Label& txtPrice;
        Button& btBuy;
    };

    explicit BankSingleItemWidget(References references) : _references(references) {}

    void SetAmount(std::string text) override;
    void SetPriceValue(std::string text) override;
    void SetIcon(Sprite icon) override;

private:
    void Awake() override;

    References _references;
};

}  // namespace Quorvel
