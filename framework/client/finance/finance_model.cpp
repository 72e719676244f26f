/*
 * Tracks resource amounts and the view and purchase times of offers, each as a list in order of
 * first appearance with an index from key to position. Entries are not removed one by one, so
 * stored positions stay valid. Set changes an amount and tells that resource's subscribers; Load
 * goes through the same Set silently, and Save copies everything into a new segment.
 */
#include "framework/client/finance/finance_model.h"

#include <algorithm>
#include <cmath>

namespace Quorvel {
namespace {

/// The largest change that is dropped. It is the single-precision value, a little below 0.0001.
constexpr double NegligibleChange = 0.0001f;

}  // namespace

// An unknown resource is added at 0, and is saved from then on. The raise gives the new handler
// the current amount at once; it also reaches the handlers that subscribed to this resource
// before.
void FinanceModel::AddResourceChanged(const GameResourceId& id, const Tracked* owner, ResourceChangedHandler handler) {
    ResourceData& resource = FindOrAdd(id);
    resource.changed.Subscribe(owner, std::move(handler));
    resource.changed.Raise(resource.key, resource.amount);
}

void FinanceModel::RemoveResourceChanged(const GameResourceId& id, const Tracked* owner) {
    if (const std::optional<size_t> index = IndexOf(id)) _resources[*index].changed.Unsubscribe(owner);
}

double FinanceModel::Get(const GameResourceId& id) const {
    const std::optional<size_t> index = IndexOf(id);
    return index ? _resources[*index].amount : 0;
}

void FinanceModel::Set(const GameResourceId& id, double amount, bool silent) {
    ResourceData& resource = FindOrAdd(id);
    // False for NaN too.
    const bool isChange = std::abs(resource.amount - amount) > NegligibleChange;
    // With 10 stored, 10.00005 is dropped and 10 stays. A later 10.00015 is measured from that 10,
    // not from the dropped value, so it counts.
    if (!isChange) return;

    // Stored before the event, so a handler that calls Get reads the new amount.
    resource.amount = amount;
    if (!silent) resource.changed.Raise(resource.key, amount);
}

int64_t FinanceModel::GetFirstViewTime(const DbEntityId& itemId) const {
    return _displayTime.Get(itemId);
}

int64_t FinanceModel::GetLastPurchaseTime(const DbEntityId& itemId) const {
    return _purchaseTime.Get(itemId);
}

void FinanceModel::ReportPurchased(const DbEntityId& itemId, int64_t ticks) {
    _purchaseTime.Set(itemId, ticks);
}

void FinanceModel::ReportFirstViewed(const DbEntityId& itemId, int64_t ticks) {
    // Only the first view counts, whereas ReportPurchased overwrites the earlier time.
    if (IsNever(GetFirstViewTime(itemId))) _displayTime.Set(itemId, ticks);
}

std::shared_ptr<PlayerFinanceStorage> FinanceModel::Save() {
    auto storage = std::make_shared<PlayerFinanceStorage>();
    for (const ResourceData& resource : _resources) storage->resources.push_back({resource.key, resource.amount});
    storage->purchaseTime = _purchaseTime.list;
    storage->displayTime = _displayTime.list;
    return storage;
}

void FinanceModel::Load(std::shared_ptr<PlayerFinanceStorage> storage) {
    if (!storage) storage = std::make_shared<PlayerFinanceStorage>();
    for (const auto& [id, amount] : storage->resources) Set(id, amount, true);
    // The last time of a repeated offer wins.
    _purchaseTime = {};
    // Saved times of A at 5, B at 7 and A at 9 give A at 9, then B at 7: the repeat overwrites in
    // place, and A keeps its first position.
    for (const auto& [itemId, ticks] : storage->purchaseTime) _purchaseTime.Set(itemId, ticks);
    _displayTime = {};
    for (const auto& [itemId, ticks] : storage->displayTime) _displayTime.Set(itemId, ticks);
}

std::optional<size_t> FinanceModel::IndexOf(const GameResourceId& id) const {
    const auto found = _resourceIndex.find(id);
    return found == _resourceIndex.end() ? std::nullopt : std::optional(found->second);
}

FinanceModel::ResourceData& FinanceModel::FindOrAdd(const GameResourceId& id) {
    // The size before the insertion is the position that a new entry is about to take.
    const auto [entry, isNew] = _resourceIndex.try_emplace(id, _resources.size());
    return isNew ? _resources.emplace_back(id) : _resources[entry->second];
}

int64_t FinanceModel::OfferTimes::Get(const DbEntityId& itemId) const {
    const auto found = indexOf.find(itemId);
    return found == indexOf.end() ? 0 : list[found->second].value;
}

void FinanceModel::OfferTimes::Set(const DbEntityId& itemId, int64_t ticks) {
    const auto [entry, isNew] = indexOf.try_emplace(itemId, list.size());
    if (isNew) {
        list.push_back({itemId, ticks});
    } else {
        list[entry->second].value = ticks;
    }
}

}  // namespace Quorvel
