// The profile's segment of the economy.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/client/finance/game_resource_id.h"
#include "framework/client/profile/profile_storage.h"

namespace Quorvel {

template <class TKey, class TValue>
struct KeyValueItem {
    TKey key;
    TValue value{};

    static KeyValueItem Convert(const std::pair<const TKey, TValue>& entry) { return {entry.first, entry.second}; }
};

using ResourceAmount = KeyValueItem<GameResourceId, double>;
/// An offer, and UTC ticks.
using OfferTime = KeyValueItem<DbEntityId, int64_t>;

struct PlayerFinanceStorage final : IProfileStorageSegment {
    std::vector<ResourceAmount> resources;
    std::vector<OfferTime> purchaseTime;
    /// When each offer was first listed.
    std::vector<OfferTime> displayTime;
};

}  // namespace Quorvel
