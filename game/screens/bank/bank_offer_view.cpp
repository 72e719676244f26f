/*
 * Switches the offer's window on and off together with its effects, and passes its two buttons'
 * clicks on to whoever listens.
 */
#include "game/screens/bank/bank_offer_view.h"

#include "framework/ui/effects/ui_blur_texture.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"

namespace Purrbit {

void BankOfferView::SetPriceValue(std::string text) {
    _references.txtPrice.SetText(std::move(text));
}

void BankOfferView::Show() {
    // Comes before the activation, so that the window itself is not part of the blurred picture.
    _references.imgBlur.BlurScreen();
    Object().SetActive(true);
    _references.animatorBetterOffer.SetEnabled(true);
    _references.psGoldenCircles.Play();
}

void BankOfferView::Hide() {
    _references.psGoldenCircles.Stop();
    // Removes the circles still in flight, which would otherwise reappear at the next showing.
    _references.psGoldenCircles.Clear();
    Object().SetActive(false);
}

void BankOfferView::Awake() {
    _references.btBuy.Clicked.Subscribe(this, &BankOfferView::DoBuyClick);
    _references.btClose.Clicked.Subscribe(this, [this] { CloseClick.Raise(); });
    Object().SetActive(false);
}

}  // namespace Purrbit
