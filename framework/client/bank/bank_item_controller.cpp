/*
 * Lists offers through their filters and runs purchases: price, reward, popup, then the event.
 * Listing and buying put their questions to the same filters, with a fresh context that holds the
 * time and both models. The view and purchase times that filters read belong to the finance model,
 * which this code informs when an offer is handed out and when its reward has been granted.
 */
#include "framework/client/bank/bank_item_controller.h"

#include <algorithm>

#include "framework/client/bank/ui/iap_purchase_status_screen.h"
#include "framework/client/core/time_cheat_prevention.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/db/game_configs.h"
#include "platform/runtime/log.h"
#include "platform/runtime/tasks.h"

namespace Quorvel {
namespace {

// A cancelled task that nobody awaits leaves no trace of its own.
[[noreturn]] void Refuse(const BankItemDefinition& item) {
    const std::string message = fmt::format("Cannot purchase {}", item.ToString());
    Log::Error(message);
    throw CancelledError(message);
}

}  // namespace

Sequence<const BankItemDefinition*> BankItemController::GetVisibleItems() {
    // The outer lambda reads the clock and opens the table, and the inner one yields one offer per
    // call. Offers from one inner lambda therefore report the same listingTime.
    return Sequence<const BankItemDefinition*>([this] {
        const int64_t listingTime = NowTicks();
        const auto table = _configs.All<BankItemDefinition>();
        return [this, listingTime, next = table.begin(),
                end = table.end()]() mutable -> std::optional<const BankItemDefinition*> {
            while (next != end) {
                const BankItemDefinition& item = *next++;
                if (!CanView(item)) continue;
                // Reported after the filters agree, so an offer that is hidden now does not have
                // its limited time started.
                _financeModel.ReportFirstViewed(item.id, listingTime);
                return &item;
            }
            return std::nullopt;
        };
    });
}

bool BankItemController::CanView(const BankItemDefinition& item) const {
    return AllFiltersAgree(item, &IViewFilter::CanDisplay);
}

bool BankItemController::CanPurchase(const BankItemDefinition& item) const {
    return AllFiltersAgree(item, &IViewFilter::CanPurchase);
}

bool BankItemController::CanPurchase(const BankItemDefinition& item, float& remainSec) const {
    const ViewFilterCtx ctx = MakeContext(item);
    bool canPurchase = true;
    remainSec = 0;
    // The loop does not stop at a refusal, as a later filter may hold the timer. With timers at 30
    // and then 12 seconds, remainSec ends as 12.
    for (const auto& filter : item.viewFilters) {
        if (filter && !filter->CanPurchase(ctx)) canPurchase = false;
        if (const auto* timed = dynamic_cast<const IViewFilterHasDuration*>(filter.get()))
            remainSec = timed->GetRemainingSec(ctx);
    }
    return canPurchase;
}

Task<> BankItemController::BuyItemAsync(const BankItemDefinition& item, PurchaseOptions options) {
    if (!CanPurchase(item)) Refuse(item);

    // Kept outside the handler because a catch block cannot contain co_await, and the failure
    // popup must be awaited.
    std::exception_ptr failure;
    try {
        co_await _financeProcessor.ProcessAsync(item.price);
        co_await ProcessRewardAsync(item);
        co_await ShowResultAsync(options, true);
        ItemPurchased.Raise(item);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }

    // The caller is to hear why the purchase failed, even if the popup fails too.
    try {
        co_await ShowResultAsync(options, false);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    std::rethrow_exception(failure);
}

Task<> BankItemController::ProcessRewardAsync(const BankItemDefinition& item) {
    co_await _financeProcessor.ProcessAsync(item.reward);
    // Recorded after the reward is processed, so a reward that throws adds no purchase time for
    // the filters to act on.
    _financeModel.ReportPurchased(item.id, NowTicks());
}

int64_t BankItemController::NowTicks() const {
    return _clock.GetDateTimeUTC().ticks;
}

ViewFilterCtx BankItemController::MakeContext(const BankItemDefinition& item) const {
    return {.inBankWindow = true,
            .utcNowTicks = NowTicks(),
            .modelId = item.id,
            .financeModel = _financeModel,
            .coreModel = _coreModel};
}

bool BankItemController::AllFiltersAgree(const BankItemDefinition& item, Question question) const {
    const ViewFilterCtx ctx = MakeContext(item);
    // A null filter counts as agreement, and so does an empty list.
    return std::ranges::all_of(item.viewFilters,
                               [&](const auto& filter) { return !filter || std::invoke(question, filter, ctx); });
}

Task<> BankItemController::ShowResultAsync(PurchaseOptions options, bool isSuccess) {
    if (!EnumExtensions::Has(options, PurchaseOptions::EnableNotifications)) return Tasks::Completed();
    return _screens.ShowAndWaitAsync<IAPPurchaseStatusScreen>({.isSuccess = isSuccess});
}

}  // namespace Quorvel
