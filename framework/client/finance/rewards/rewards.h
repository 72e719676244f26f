// The kinds of reward that the framework brings.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/client/finance/game_resource_id.h"
#include "framework/client/finance/rewards/reward.h"

namespace Quorvel {

/// The base of the rewards that are one amount.
struct SingleValueReward : BaseReward {
    double amount = 0;

    SingleValueReward() = default;
    explicit SingleValueReward(double value, std::string view = {}, std::string analytics = {})
        : BaseReward(std::move(view), std::move(analytics)), amount(value) {}

    /// "SoftCurrencyReward=150"
    std::string ToString() const override;
};

struct SoftCurrencyReward : SingleValueReward {
    using SingleValueReward::SingleValueReward;

    static GameResourceId Resource() { return GameResourceId::SoftCurrency(); }
};

struct HardCurrencyReward : SingleValueReward {
    using SingleValueReward::SingleValueReward;

    static GameResourceId Resource() { return GameResourceId::HardCurrency(); }
};

struct GameResourceReward : SingleValueReward {
    GameResourceId id;

    GameResourceReward() = default;
    GameResourceReward(GameResourceId resource, double value, std::string view = {}, std::string analytics = {})
        : SingleValueReward(value, std::move(view), std::move(analytics)), id(std::move(resource)) {}

    const GameResourceId& Resource() const { return id; }
    /// "Milk=3"
    std::string ToString() const override;
};

/// Several rewards, granted in order. Packs nest, and need no processor.
struct PackReward : BaseReward {
    using Rewards = std::vector<std::shared_ptr<IReward>>;

    /// A pack without a list is a faulty definition, and granting it fails.
    std::optional<Rewards> rewards;

    PackReward() = default;
    explicit PackReward(Rewards inner, std::string view = {}, std::string analytics = {})
        : BaseReward(std::move(view), std::move(analytics)), rewards(std::move(inner)) {}

    /// "PackReward=SoftCurrencyReward=10,Milk=3"
    std::string ToString() const override;
};

}  // namespace Quorvel
