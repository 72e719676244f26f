#include "framework/client/finance/finance_model.h"

#include <algorithm>
#include <cmath>

namespace Quorvel {
namespace {

/// The largest change that is dropped. It is the single-precision value, a little below 0.0001.
constexpr double NegligibleChange = 0.0001f;

/// Null when no entry has that key.
auto* FindEntry(auto& entries, const auto& key) {
    const auto found = std::ranges::find_if(entries, [&key](const auto& entry) { return entry.key == key; });
    return found == entries.end() ? nullptr : &*found;
}

int64_t GetTime(const std::vector<OfferTime>& times, const DbEntityId& itemId) {
    const OfferTime* time = FindEntry(times, itemId);
    return time ? time->value : 0;
}

void SetTime(std::vector<OfferTime>& times, const DbEntityId& itemId, int64_t ticks) {
    if (OfferTime* time = FindEntry(times, itemId)) {
        time->value = ticks;
    } else {
        times.push_back({itemId, ticks});
    }
}

/// The last time of a repeated offer wins.
std::vector<OfferTime> WithoutRepeats(const std::vector<OfferTime>& stored) {
    std::vector<OfferTime> times;
    for (const auto& [itemId, ticks] : stored) SetTime(times, itemId, ticks);
    return times;
}

}  // namespace

void FinanceModel::AddResourceChanged(const GameResourceId& id, const Tracked* owner, ResourceChangedHandler handler) {
    ResourceData& resource = FindOrAdd(id);
    resource.changed.Subscribe(owner, std::move(handler));
    resource.changed.Raise(resource.key, resource.amount);
}

void FinanceModel::RemoveResourceChanged(const GameResourceId& id, const Tracked* owner) {
    if (ResourceData* resource = FindEntry(_resources, id)) resource->changed.Unsubscribe(owner);
}

double FinanceModel::Get(const GameResourceId& id) const {
    const ResourceData* resource = FindEntry(_resources, id);
    return resource ? resource->amount : 0;
}

void FinanceModel::Set(const GameResourceId& id, double amount, bool silent) {
    ResourceData& resource = FindOrAdd(id);
    // False for NaN too.
    const bool isChange = std::abs(resource.amount - amount) > NegligibleChange;
    if (!isChange) return;

    resource.amount = amount;
    if (!silent) resource.changed.Raise(resource.key, amount);
}

int64_t FinanceModel::GetFirstViewTime(const DbEntityId& itemId) const {
    return GetTime(_displayTime, itemId);
}

int64_t FinanceModel::GetLastPurchaseTime(const DbEntityId& itemId) const {
    return GetTime(_purchaseTime, itemId);
}

void FinanceModel::ReportPurchased(const DbEntityId& itemId, int64_t ticks) {
    SetTime(_purchaseTime, itemId, ticks);
}

void FinanceModel::ReportFirstViewed(const DbEntityId& itemId, int64_t ticks) {
    if (IsNever(GetFirstViewTime(itemId))) SetTime(_displayTime, itemId, ticks);
}

std::shared_ptr<PlayerFinanceStorage> FinanceModel::Save() {
    auto storage = std::make_shared<PlayerFinanceStorage>();
    for (const ResourceData& resource : _resources) storage->resources.push_back({resource.key, resource.amount});
    storage->purchaseTime = _purchaseTime;
    storage->displayTime = _displayTime;
    return storage;
}

void FinanceModel::Load(std::shared_ptr<PlayerFinanceStorage> storage) {
    if (!storage) storage = std::make_shared<PlayerFinanceStorage>();
    for (const auto& [id, amount] : storage->resources) Set(id, amount, true);
    _purchaseTime = WithoutRepeats(storage->purchaseTime);
    _displayTime = WithoutRepeats(storage->displayTime);
}

FinanceModel::ResourceData& FinanceModel::FindOrAdd(const GameResourceId& id) {
    ResourceData* resource = FindEntry(_resources, id);
    return resource ? *resource : _resources.emplace_back(id);
}

}  // namespace Quorvel
