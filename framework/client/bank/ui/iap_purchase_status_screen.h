// The screen of a purchase's result, whatever it was paid with. The game binds it, and its view, in its core scene.
#pragma once

#include "framework/client/bank/ui/iap_purchase_status_view.h"
#include "framework/ui/screens/ui_screen.h"

namespace Quorvel {

struct IAPPurchaseStatusArgs {
    bool isSuccess = false;
};

class IAPPurchaseStatusScreen final : public UIScreen<IAPPurchaseStatusArgs> {
public:
    explicit IAPPurchaseStatusScreen(IAPPurchaseStatusView& view);

    ScreenStyle Style() const override { return ScreenStyle::HandleAndroidBackButton; }

private:
    Task<> ShowAsync(Args args) override;
    Task<> HideAsync() override;

    IAPPurchaseStatusView& _view;
};

}  // namespace Quorvel
