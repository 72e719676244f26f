// The economy's entry point: checks and pays prices, grants rewards and labels both, each through the processor of its
// exact class. Nothing here saves the profile.
//
//     if (finance.IsEnough(SoftCurrencyPrice(150))) co_await finance.ProcessAsync(SoftCurrencyPrice(150));
//     co_await finance.ProcessAsync(offer.reward);
#pragma once

#include "framework/client/finance/i_finance_model.h"
#include "framework/client/finance/label_options.h"
#include "framework/client/finance/prices/price.h"
#include "framework/client/finance/rewards/reward.h"
#include "framework/client/finance/shared_ref.h"
#include "platform/runtime/task.h"

namespace Platform {
class Container;
}

namespace Quorvel {

using PriceRef = SharedRef<IPrice>;
using RewardRef = SharedRef<IReward>;

struct NotEnoughResourceException : Error {
    using Error::Error;
    NotEnoughResourceException() : Error("NotEnoughResourceException") {}
};

/// A missing price or reward raises `ArgumentError`, and one without a processor `IndexError`.
class IFinanceProcessor {
public:
    virtual ~IFinanceProcessor() = default;

    /// Registers the processors that the container sees. The first of a class serves it, for as long as it lives.
    virtual void LateResolve(Container& container) = 0;

    /// As those of `IFinanceModel`.
    virtual void AddResourceChanged(const GameResourceId& id, const Tracked* owner, ResourceChangedHandler handler) = 0;
    virtual void RemoveResourceChanged(const GameResourceId& id, const Tracked* owner) = 0;

    virtual bool IsEnough(PriceRef price) const = 0;
    virtual std::string GetLabel(PriceRef price, LabelOptions options) const = 0;
    /// A pack's is empty.
    virtual std::string GetLabel(RewardRef reward, LabelOptions options) const = 0;

    /// Fails with `NotEnoughResourceException`, and pays nothing, when the price is more than the player has.
    virtual Task<> ProcessAsync(PriceRef price) = 0;
    /// A pack stops at its first failure, and what it has granted stays.
    virtual Task<> ProcessAsync(RewardRef reward) = 0;
};

}  // namespace Quorvel
