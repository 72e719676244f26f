// The economy's state: how much of each resource is held, and when each offer was first listed and last bought. It is
// part of the profile, and never saves by itself.
#pragma once

#include "framework/client/finance/game_resource_id.h"
#include "platform/runtime/event.h"

namespace Quorvel {

/// Hears the resource and its amount.
using ResourceChangedHandler = Event<const GameResourceId&, double>::Handler;

/// Of an offer's stored time.
constexpr bool IsNever(int64_t ticks) {
    return ticks <= 0;
}

class IFinanceModel {
public:
    virtual ~IFinanceModel() = default;

    /// Subscribes until `owner` ends or is removed, and tells all of the resource's subscribers the present amount.
    virtual void AddResourceChanged(const GameResourceId& id, const Tracked* owner, ResourceChangedHandler handler) = 0;
    virtual void RemoveResourceChanged(const GameResourceId& id, const Tracked* owner) = 0;

    virtual double Get(const GameResourceId& id) const = 0;
    /// A change of 0.0001 or less, or to NaN, is dropped. Nothing keeps an amount from going below 0.
    virtual void Set(const GameResourceId& id, double amount, bool silent) = 0;
    void Change(const GameResourceId& id, double delta, bool silent) { Set(id, Get(id) + delta, silent); }

    double Soft() const { return Get(GameResourceId::SoftCurrency()); }
    void SetSoft(double amount) { Set(GameResourceId::SoftCurrency(), amount, false); }
    double Hard() const { return Get(GameResourceId::HardCurrency()); }
    void SetHard(double amount) { Set(GameResourceId::HardCurrency(), amount, false); }

    // Times are UTC ticks of the trusted clock, and 0 for an offer that has none.

    virtual int64_t GetFirstViewTime(const DbEntityId& itemId) const = 0;
    virtual int64_t GetLastPurchaseTime(const DbEntityId& itemId) const = 0;
    virtual void ReportPurchased(const DbEntityId& itemId, int64_t ticks) = 0;
    /// An offer that has been listed before keeps its time.
    virtual void ReportFirstViewed(const DbEntityId& itemId, int64_t ticks) = 0;
};

}  // namespace Quorvel
