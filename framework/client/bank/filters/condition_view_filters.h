// The filters that have no timer.
#pragma once

#include "framework/client/bank/filters/view_filter.h"
#include "framework/client/core/progress_tag.h"

namespace Quorvel {

/// The base of the filters that let an offer be bought exactly while it is listed.
struct ConditionViewFilter : IViewFilter {
    bool CanPurchase(const ViewFilterCtx& ctx) const final { return CanDisplay(ctx); }
};

struct AlwaysDisplayViewFilter final : ConditionViewFilter {
    bool CanDisplay(const ViewFilterCtx&) const override { return true; }
};

/// For an offer that is bought elsewhere than in the bank's window.
struct HideInBankViewFilter final : IViewFilter {
    bool CanDisplay(const ViewFilterCtx& ctx) const override { return !ctx.inBankWindow; }
    bool CanPurchase(const ViewFilterCtx&) const override { return true; }
};

/// Until another offer has been bought.
struct IfNotPurchasedViewFilter final : ConditionViewFilter {
    DbEntityId item;

    IfNotPurchasedViewFilter() = default;
    explicit IfNotPurchasedViewFilter(DbEntityId itemId) : item(std::move(itemId)) {}

    bool CanDisplay(const ViewFilterCtx& ctx) const override;
};

struct OneTimePurchaseViewFilter final : ConditionViewFilter {
    bool CanDisplay(const ViewFilterCtx& ctx) const override;
};

struct OnlyWhenEnabledViewFilter final : ConditionViewFilter {
    ProgressTag tag;

    OnlyWhenEnabledViewFilter() = default;
    explicit OnlyWhenEnabledViewFilter(std::string_view tagText) : tag(tagText) {}

    bool CanDisplay(const ViewFilterCtx& ctx) const override;
};

}  // namespace Quorvel
