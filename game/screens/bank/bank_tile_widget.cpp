#include "game/screens/bank/bank_tile_widget.h"

#include "platform/assets/localization.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/sprite_image.h"

namespace Purrbit {

void BankTileWidget::SetAmount(std::string text) {
    // The factory writes "x" before the reward's label, which a pack does not have.
    const bool hasAmount = text.size() > 1;
    _references.txtAmount.Object().SetActive(hasAmount);
    _references.txtAmount.SetText(std::move(text));
}

void BankTileWidget::SetPriceValue(std::string text) {
    const bool isFree = text.empty();
    _references.imgCurrency.Object().SetActive(!isFree);
    _references.txtPrice.SetText(isFree ? Localization::Translate(FreeTerm) : std::move(text));
}

void BankTileWidget::SetIcon(Sprite icon) {
    _references.imgIcon.SetSprite(std::move(icon));
}

void BankTileWidget::Awake() {
    _references.btBuy.Clicked.Subscribe(this, &BankTileWidget::DoBuyClick);
}

}  // namespace Purrbit
