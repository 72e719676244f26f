// The window of one offer, which the main screen's better-offer button opens. Buying closes it; a failed purchase
// leaves it open, and the shop's popup tells why.
#pragma once

#include "framework/ui/screens/ui_screen.h"
#include "game/screens/bank/bank_offer_view.h"

namespace Quorvel {
class IBankItemController;
class IFinanceProcessor;
struct BankItemDefinition;
}  // namespace Quorvel

namespace Purrbit {

struct BankOfferArgs {
    /// A row of the tables, which outlives the window.
    const BankItemDefinition* definition = nullptr;
};

class BankOfferScreen final : public UIScreen<BankOfferArgs> {
public:
    BankOfferScreen(BankOfferView& view, IFinanceProcessor& financeProcessor, IBankItemController& bankController);

    ScreenStyle Style() const override { return ScreenStyle::HandleAndroidBackButton; }

private:
    Task<> ShowAsync(Args args) override;
    Task<> HideAsync() override;

    Task<> BuyItemAsync(const BankItemDefinition* item);

    BankOfferView& _view;
    IFinanceProcessor& _financeProcessor;
    IBankItemController& _bankController;
};

}  // namespace Purrbit
