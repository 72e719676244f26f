// What the player is given. A kind of reward is a class, declared with `Implements<IReward>()`, and a
// `RewardProcessor`.
#pragma once

#include <string>
#include <utility>

#include "framework/core/quorvel.h"

namespace Quorvel {

class IReward {
public:
    virtual ~IReward() = default;

    /// The name of the reward's icon, if it has one.
    virtual const std::string& ViewId() const = 0;
    virtual const std::string& AnalyticsId() const = 0;
    /// For messages.
    virtual std::string ToString() const = 0;
};

/// Holds the two ids. Each kind declares them among its own data members, in the order in which it stores them.
struct BaseReward : IReward {
    std::string viewId;
    std::string analyticsId;

    BaseReward() = default;
    BaseReward(std::string view, std::string analytics) : viewId(std::move(view)), analyticsId(std::move(analytics)) {}

    const std::string& ViewId() const final { return viewId; }
    const std::string& AnalyticsId() const final { return analyticsId; }
};

}  // namespace Quorvel
