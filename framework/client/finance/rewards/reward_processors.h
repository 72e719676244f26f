// The processors of the framework's own rewards. They have granted by the time they return.
#pragma once

#include "framework/client/finance/i_finance_model.h"
#include "framework/client/finance/rewards/reward_processor.h"
#include "framework/client/finance/rewards/rewards.h"
#include "framework/client/text/scientific_notation.h"

namespace Quorvel {

/// For a reward that is an `amount` of its `Resource()`.
template <class T>
class ResourceRewardProcessor final : public RewardProcessor<T> {
public:
    explicit ResourceRewardProcessor(IFinanceModel& model) : _model(model) {}

private:
    Task<> ProcessAsync(T reward) override {
        _model.Change(reward.Resource(), reward.amount, false);
        return Tasks::Completed();
    }

    std::string GetLabel(const T& reward, LabelOptions) const override {
        return ScientificNotation::ToShortString(reward.amount);
    }

    IFinanceModel& _model;
};

using SoftCurrencyRewardProcessor = ResourceRewardProcessor<SoftCurrencyReward>;
using HardCurrencyRewardProcessor = ResourceRewardProcessor<HardCurrencyReward>;
using GameResourceRewardProcessor = ResourceRewardProcessor<GameResourceReward>;

}  // namespace Quorvel
