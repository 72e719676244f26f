/*
 * Works out the seconds left on each timer from a time kept by the finance model and the context's
 * clock reading; the filters' checks compare the result with 0.
 */
#include "framework/client/bank/filters/timed_view_filters.h"

#include <algorithm>
#include <cmath>

#include "framework/client/finance/i_finance_model.h"
#include "platform/runtime/date_time.h"

namespace Quorvel {
namespace {

TimeSpan ToWholeMilliseconds(float seconds) {
    constexpr double MillisecondsPerSecond = 1000;
    // 1.2346 becomes 1234.6, rounds to 1235 and comes out as 1.235 seconds.
    return FromSeconds(std::round(seconds * MillisecondsPerSecond) / MillisecondsPerSecond);
}

float SecondsUntil(DateTime end, const ViewFilterCtx& ctx) {
    return std::max(0.0f, static_cast<float>(ToSeconds(end - DateTime{ctx.utcNowTicks})));
}

}  // namespace

float LimitedTimeOfferViewFilter::GetRemainingSec(const ViewFilterCtx& ctx) const {
    const DateTime listed{ctx.financeModel.GetFirstViewTime(ctx.modelId)};
    // An offer not yet listed has its full duration left, which lets it be listed a first time.
    if (IsNever(listed.ticks)) return std::max(0.0f, durationSec);
    return SecondsUntil(listed + ToWholeMilliseconds(durationSec), ctx);
}

float TimeoutAfterBuyViewFilter::GetRemainingSec(const ViewFilterCtx& ctx) const {
    const DateTime bought{ctx.financeModel.GetLastPurchaseTime(ctx.modelId)};
    return IsNever(bought.ticks) ? 0 : SecondsUntil(bought + ToWholeMilliseconds(durationSec), ctx);
}

float NextDayTimeoutViewFilter::GetRemainingSec(const ViewFilterCtx& ctx) const {
    const DateTime bought{ctx.financeModel.GetLastPurchaseTime(ctx.modelId)};
    // Bought at 18:00 UTC and checked at 23:00 that day, the offer has 3600 seconds to wait.
    return IsNever(bought.ticks) ? 0 : SecondsUntil(bought.Date() + std::chrono::days(1), ctx);
}

}  // namespace Quorvel
