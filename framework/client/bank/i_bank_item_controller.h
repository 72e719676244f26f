// The bank: lists the offers, says whether one can be bought, and runs a purchase. A purchase does not save the
// profile. Offers are rows of the definition database, and so outlive the tasks that are given them.
#pragma once

#include "framework/client/bank/bank_item_definition.h"
#include "framework/core/collections/sequence.h"
#include "framework/core/enums/enum_extensions.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"

namespace Quorvel {

enum class PurchaseOptions {
    None = 0,
    /// Shows the result in a popup, and waits until the player has closed it.
    EnableNotifications = 1,
    Default = EnableNotifications,
};
QUORVEL_FLAGS(PurchaseOptions)

using ItemPurchasedEventHandler = Event<const BankItemDefinition&>::Handler;

class IBankItemController {
public:
    /// The last step of a purchase, after its popup.
    Event<const BankItemDefinition&> ItemPurchased;

    virtual ~IBankItemController() = default;

    /// In table order. Handing an offer out records its first view, which starts a limited offer's time.
    virtual Sequence<const BankItemDefinition*> GetVisibleItems() = 0;

    virtual bool CanView(const BankItemDefinition& item) const = 0;
    virtual bool CanPurchase(const BankItemDefinition& item) const = 0;
    /// `remainSec` is the time left on the last filter that has a timer, whichever filter refuses; or 0.
    virtual bool CanPurchase(const BankItemDefinition& item, float& remainSec) const = 0;

    /// Is cancelled, without a popup, when the filters refuse. After any other failure, what was paid stays paid.
    virtual Task<> BuyItemAsync(const BankItemDefinition& item, PurchaseOptions options) = 0;
    /// Grants the reward for nothing, and records the offer as bought.
    virtual Task<> ProcessRewardAsync(const BankItemDefinition& item) = 0;
};

}  // namespace Quorvel
