// The filters that have a timer. Durations count in whole milliseconds.
#pragma once

#include "framework/client/bank/filters/view_filter.h"

namespace Quorvel {

/// From the offer's first listing, for that long, and then never again.
struct LimitedTimeOfferViewFilter final : IViewFilterHasDuration {
    float durationSec = 0;

    LimitedTimeOfferViewFilter() = default;
    explicit LimitedTimeOfferViewFilter(float seconds) : durationSec(seconds) {}

    bool CanDisplay(const ViewFilterCtx& ctx) const override { return GetRemainingSec(ctx) > 0; }
    bool CanPurchase(const ViewFilterCtx& ctx) const override { return CanDisplay(ctx); }
    float DurationSec() const override { return durationSec; }
    float GetRemainingSec(const ViewFilterCtx& ctx) const override;
};

/// The base of the filters that keep an offer listed, and make the player wait after each purchase.
struct CoolDownViewFilter : IViewFilterHasDuration {
    bool CanDisplay(const ViewFilterCtx&) const final { return true; }
    bool CanPurchase(const ViewFilterCtx& ctx) const final { return GetRemainingSec(ctx) <= 0; }
};

struct TimeoutAfterBuyViewFilter final : CoolDownViewFilter {
    float durationSec = 0;

    TimeoutAfterBuyViewFilter() = default;
    explicit TimeoutAfterBuyViewFilter(float seconds) : durationSec(seconds) {}

    float DurationSec() const override { return durationSec; }
    float GetRemainingSec(const ViewFilterCtx& ctx) const override;
};

/// Until the UTC midnight that ends the day of the purchase.
struct NextDayTimeoutViewFilter final : CoolDownViewFilter {
    float DurationSec() const override { return 0; }
    float GetRemainingSec(const ViewFilterCtx& ctx) const override;
};

}  // namespace Quorvel
