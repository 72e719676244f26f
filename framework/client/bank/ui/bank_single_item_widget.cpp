/*
 * Fills the parts of one offer's widget and forwards its buy button to the action in BuyClick.
 */
#include "framework/client/bank/ui/bank_single_item_widget.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/sprite_image.h"

namespace Quorvel {

void BankSingleItemWidget::SetAmount(std::string text) {
    if (_references.txtAmount) _references.txtAmount->SetText(std::move(text));
}

void BankSingleItemWidget::SetPriceValue(std::string text) {
    _references.txtPrice.SetText(std::move(text));
}

void BankSingleItemWidget::SetIcon(Sprite icon) {
    if (!_references.imgIcon) return;
    // Without a sprite the image would show as a plain rectangle.
    _references.imgIcon->SetEnabled(static_cast<bool>(icon));
    // Comes last, as it moves from the icon that the line above tests.
    _references.imgIcon->SetSprite(std::move(icon));
}

void BankSingleItemWidget::Awake() {
    // DoBuyClick reads BuyClick at each click, so the action can be set or replaced after this
    // subscription.
    _references.btBuy.Clicked.Subscribe(this, &BankSingleItemWidget::DoBuyClick);
}

}  // namespace Quorvel
