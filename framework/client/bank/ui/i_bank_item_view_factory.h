// Hands out the filled-in widgets of offers, from the object pool.
#pragma once

#include "framework/client/bank/bank_item_definition.h"
#include "framework/client/bank/ui/bank_item_widget.h"

namespace Quorvel {

class IBankItemViewFactory {
public:
    virtual ~IBankItemViewFactory() = default;

    /// The last child of `parent`, or null for an offer without a view id. The caller sets its `BuyClick`.
    virtual BankItemWidget* CreateView(const BankItemDefinition& item, SceneObject& parent) = 0;
    /// Deactivates the widget where it is, for reuse. One that is gone is left alone.
    virtual void DestroyView(const Handle<BankItemWidget>& widget) = 0;
};

}  // namespace Quorvel
