// Grants and labels one kind of reward. It is bound with `AsInterfaces`, in a container that is then handed to
// `IFinanceProcessor::LateResolve`.
#pragma once

#include "framework/client/finance/kind_processor.h"
#include "framework/client/finance/rewards/reward.h"

namespace Quorvel {

class IRewardProcessor : public KindProcessor {
public:
    /// The exact class that it serves.
    virtual std::type_index RewardType() const = 0;

    virtual Task<> ProcessAsync(const IReward& reward) = 0;
    virtual std::string GetLabel(const IReward& reward, LabelOptions options) const = 0;
};

template <std::derived_from<IReward> T>
class RewardProcessor : public IRewardProcessor {
public:
    using Interfaces = InterfaceList<IRewardProcessor>;

    std::type_index RewardType() const final { return typeid(T); }

    Task<> ProcessAsync(const IReward& reward) final { return ProcessAsync(As<T>(reward)); }
    std::string GetLabel(const IReward& reward, LabelOptions options) const final {
        return GetLabel(As<T>(reward), options);
    }

protected:
    virtual Task<> ProcessAsync(T reward) = 0;
    virtual std::string GetLabel(const T& reward, LabelOptions options) const = 0;
};

}  // namespace Quorvel
