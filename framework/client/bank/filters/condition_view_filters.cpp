/*
 * Answers whether an offer is listed from its purchase history or a progress tag; the base class
 * gives the same answer for buying.
 */
#include "framework/client/bank/filters/condition_view_filters.h"

#include "framework/client/core/core_model.h"
#include "framework/client/finance/i_finance_model.h"

namespace Quorvel {

bool IfNotPurchasedViewFilter::CanDisplay(const ViewFilterCtx& ctx) const {
    // Asks about the offer named by item, not the one being checked.
    return IsNever(ctx.financeModel.GetLastPurchaseTime(item));
}

bool OneTimePurchaseViewFilter::CanDisplay(const ViewFilterCtx& ctx) const {
    return IsNever(ctx.financeModel.GetLastPurchaseTime(ctx.modelId));
}

bool OnlyWhenEnabledViewFilter::CanDisplay(const ViewFilterCtx& ctx) const {
    return ctx.coreModel.IsTagEnabled(tag);
}

}  // namespace Quorvel
