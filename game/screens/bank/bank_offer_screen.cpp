/*
 * Presents one offer and carries out its purchase. Showing sets the price and the buy handler
 * before the view appears; a tap then starts the purchase, and success leads back to the previous
 * screen.
 */
#include "game/screens/bank/bank_offer_screen.h"

#include "framework/client/bank/i_bank_item_controller.h"
#include "framework/client/finance/i_finance_processor.h"
#include "platform/runtime/log.h"
#include "platform/runtime/tasks.h"

namespace Purrbit {

BankOfferScreen::BankOfferScreen(BankOfferView& view, IFinanceProcessor& financeProcessor,
                                 IBankItemController& bankController)
    : _view(view), _financeProcessor(financeProcessor), _bankController(bankController) {
    _view.CloseClick.Subscribe(this, &BankOfferScreen::GoBack);
}

Task<> BankOfferScreen::ShowAsync(Args args) {
    if (!args.definition) throw ArgumentError("The offer's window is shown without an offer.");
    const BankItemDefinition* item = args.definition;
    _view.SetPriceValue(_financeProcessor.GetLabel(item->price, LabelOptions::Default));
    // Assigning replaces the handler of the offer shown before, so handlers never pile up. The
    // handle is tested because a click could arrive after the screen is gone.
    _view.BuyClick = [screen = Handle<BankOfferScreen>(this), item] {
        if (screen) screen->BuyItemAsync(item).Forget();
    };
    _view.Show();
    return Tasks::Completed();
}

Task<> BankOfferScreen::HideAsync() {
    _view.Hide();
    return Tasks::Completed();
}

Task<> BankOfferScreen::BuyItemAsync(const BankItemDefinition* item) {
    // The screen may be destroyed while the purchase is awaited, so the handle is taken first and
    // checked before GoBack.
    const Handle<BankOfferScreen> screen(this);
    try {
        co_await _bankController.BuyItemAsync(*item, PurchaseOptions::EnableNotifications);
    } catch (const std::exception& error) {
        // The shop's popup has told the player; the window stays for another try.
        Log::Error("[BankOfferScreen] {} was not bought: {}", item->ToString(), error.what());
        co_return;
    }
    if (screen) GoBack();
}

}  // namespace Purrbit
