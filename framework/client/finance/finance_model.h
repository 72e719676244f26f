// The finance model as the owner of its segment. Resources and offers are saved in the order in which they first came
// up. A game has few of them, but a save from outside may name any number, so each list has an index by key.
#pragma once

#include <deque>
#include <optional>
#include <unordered_map>

#include "framework/client/finance/i_finance_model.h"
#include "framework/client/finance/player_finance_storage.h"
#include "framework/client/profile/player_profile_model.h"

namespace Quorvel {

class FinanceModel final : public PlayerProfileModel<PlayerFinanceStorage>, public IFinanceModel {
public:
    using Interfaces = InterfaceList<PlayerProfileModel::Interfaces, IFinanceModel>;

    void AddResourceChanged(const GameResourceId& id, const Tracked* owner, ResourceChangedHandler handler) override;
    void RemoveResourceChanged(const GameResourceId& id, const Tracked* owner) override;

    double Get(const GameResourceId& id) const override;
    void Set(const GameResourceId& id, double amount, bool silent) override;

    int64_t GetFirstViewTime(const DbEntityId& itemId) const override;
    int64_t GetLastPurchaseTime(const DbEntityId& itemId) const override;
    void ReportPurchased(const DbEntityId& itemId, int64_t ticks) override;
    void ReportFirstViewed(const DbEntityId& itemId, int64_t ticks) override;

private:
    struct ResourceData {
        GameResourceId key;
        double amount = 0;
        Event<const GameResourceId&, double> changed;
    };

    /// The time of each offer, in the order in which the offers first came up.
    struct OfferTimes {
        std::vector<OfferTime> list;
        std::unordered_map<DbEntityId, size_t> indexOf;

        /// Zero for an offer that has none.
        int64_t Get(const DbEntityId& itemId) const;
        void Set(const DbEntityId& itemId, int64_t ticks);
    };

    std::shared_ptr<PlayerFinanceStorage> Save() override;
    /// Resources that the segment does not name keep their amounts, and no subscriber is told.
    void Load(std::shared_ptr<PlayerFinanceStorage> storage) override;

    /// Nothing when the model has not met the resource.
    std::optional<size_t> IndexOf(const GameResourceId& id) const;
    ResourceData& FindOrAdd(const GameResourceId& id);

    /// Entries stay in place, since a subscriber may add one while it is being told of another.
    std::deque<ResourceData> _resources;
    std::unordered_map<GameResourceId, size_t> _resourceIndex;
    OfferTimes _purchaseTime;
    OfferTimes _displayTime;
};

}  // namespace Quorvel
