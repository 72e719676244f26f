/*
 * Passes the mediator's values to the scene's widgets and the button's clicks to `OnClick`. It
 * keeps no record of the item; the caller sets each part.
 */
#include "game/home/card/customize_tooltip_view.h"

#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/localized_text.h"
#include "platform/ui/graphics/sprite_image.h"

namespace Purrbit {

void CustomizeTooltipView::SetLabel(std::string term) {
    _scene.txtLabel.SetTerm(std::move(term));
}

void CustomizeTooltipView::SetSprite(Sprite sprite) {
    _scene.imMain.SetSprite(std::move(sprite));
}

void CustomizeTooltipView::HidePrice() {
    _scene.price.SetActive(false);
}

void CustomizeTooltipView::SetPrice(std::string text) {
    // Reverses `HidePrice`, so a caller need not show the price separately.
    _scene.price.SetActive(true);
    _scene.txtPrice.SetText(std::move(text));
}

void CustomizeTooltipView::SetCheckMark(bool on) {
    _scene.checkMark.SetActive(on);
}

void CustomizeTooltipView::SetButtonInteractable(bool on) {
    _scene.btBuy.SetInteractable(on);
}

void CustomizeTooltipView::SetMainButton(std::string text, Color color) {
    _scene.txtMainButton.SetText(std::move(text));
    _scene.imButton.SetColor(color);
}

void CustomizeTooltipView::InitializeView() {
    _click = _scene.btBuy.Clicked.Subscribe([this] {
        // Runs a copy, because a handler may replace `OnClick`: `UseItem` does not, but a purchase
        // ends in `ShowUse`, which does. With no handler set, a click does nothing.
        if (const std::function<void()> handler = OnClick) handler();
    });
}

Task<> CustomizeTooltipView::ShowViewAsync(bool) {
    // Starts the animation without awaiting its end, so `ViewAfterShown` does not wait for it.
    _scene.animPanel.Play(0);
    co_return;
}

Task<> CustomizeTooltipView::HideViewAsync(bool) {
    Object().SetActive(false);
    co_return;
}

}  // namespace Purrbit
