/*
 * Keeps the item records and each group's active item in one HomeStorage, whose lists are searched
 * from the front. Load takes the profile's segment, clears null entries and then validates items
 * before active items, because the second check compares shown levels with the records that the
 * first has completed. Both checks add and change entries through the same methods that callers
 * use.
 */
#include "game/home/model/home_model.h"

#include <algorithm>

#include "game/home/definitions/home_definitions.h"
#include "platform/runtime/log.h"

namespace Purrbit {

namespace {

template <class Records>
auto FindById(Records& records, const DbEntityId& id) {
    return std::ranges::find_if(records, [&id](const auto& record) { return record->id == id; });
}

template <class Pairs>
auto FindGroup(Pairs& pairs, const DbEntityId& groupId) {
    return std::ranges::find_if(pairs, [&groupId](const auto& pair) { return pair->groupId == groupId; });
}

}  // namespace

void HomeModel::UpgradeOrAddItem(const DbEntityId& id, int level) {
    ItemStorage& item = GetOrAddItem(id);
    // A new record starts at level 0, so level 1 raises it to 1, while a later call with 0 leaves
    // it at 1.
    item.level = std::max(item.level, level);
}

int HomeModel::GetMaxLevel(const DbEntityId& id) const {
    const ItemStorage* item = GetItem(id);
    return item ? item->level : -1;
}

const ItemStorage* HomeModel::GetItem(const DbEntityId& id) const {
    const HomeStorage::ItemList& items = _storage->Items();
    const auto found = FindById(items, id);
    return found == items.end() ? nullptr : found->get();
}

DbEntityId HomeModel::GetActiveItemId(const DbEntityId& groupId) const {
    const HomeStorage::PairList& pairs = _storage->ActiveItems();
    const auto found = FindGroup(pairs, groupId);
    return found == pairs.end() ? DbEntityId() : (*found)->itemId;
}

void HomeModel::SetOrAddActiveItem(const DbEntityId& id, int level) {
    if (!GetItem(id)) {
        Log::Error("There is no item with ID:{0}", id);
        return;
    }
    // The group comes from the item's definition, not from the caller, so an item can only become
    // active in its own group.
    const DbEntityId& groupId = _configs.Get<RoomItemDefinition>(id).groupId;
    HomeStorage::PairList& pairs = _storage->ActiveItems();
    auto found = FindGroup(pairs, groupId);
    // An existing pair is overwritten in place, which keeps one pair per group. The new value is
    // built in full before it is assigned; that matters because `id` may refer to the itemId of
    // the very pair being replaced, as it does when ValidateActiveItems lowers a level.
    if (found == pairs.end()) found = pairs.insert(pairs.end(), std::make_shared<ItemGroupPair>());
    **found = ItemGroupPair{.groupId = groupId, .itemId = id, .level = level};
}

void HomeModel::InitDefaults() {
    ValidateItems();
    ValidateActiveItems();
}

void HomeModel::Load(std::shared_ptr<HomeStorage> storage) {
    _storage = storage ? std::move(storage) : std::make_shared<HomeStorage>();
    // The searches dereference each entry, so nulls have to go before InitDefaults. A list that is
    // absent is skipped here and created by the validation.
    if (auto& items = _storage->itemsList) std::erase(*items, nullptr);
    if (auto& activeItems = _storage->activeItemsList) std::erase(*activeItems, nullptr);
    InitDefaults();
    _loaded = true;
}

ItemStorage& HomeModel::GetOrAddItem(const DbEntityId& id) {
    HomeStorage::ItemList& items = _storage->Items();
    const auto found = FindById(items, id);
    if (found != items.end()) return **found;
    return *items.emplace_back(ItemStorage::New(id));
}

void HomeModel::ValidateItems() {
    const auto definitions = _configs.All<RoomItemDefinition>();
    std::erase_if(_storage->Items(), [&](const auto& item) { return !definitions.TryFind(item->id); });
    // Level 0 adds the missing records without changing the level of those already there.
    for (const RoomItemDefinition& definition : definitions) UpgradeOrAddItem(definition.id, 0);
}

void HomeModel::ValidateActiveItems() {
    const auto groups = _configs.All<ItemGroupDefinition>();
    const auto items = _configs.All<RoomItemDefinition>();
    // A pair whose item has been removed, or moved to another group, is dropped: the group's default item takes over.
    std::erase_if(_storage->ActiveItems(), [&](const auto& pair) {
        const RoomItemDefinition* item = items.TryFind(pair->itemId);
        return !groups.TryFind(pair->groupId) || !item || item->groupId != pair->groupId;
    });
    for (const ItemGroupDefinition& group : groups) {
        const HomeStorage::PairList& pairs = _storage->ActiveItems();
        const auto found = FindGroup(pairs, group.id);
        if (found == pairs.end()) {
            // The record is raised first, since SetOrAddActiveItem refuses an item without one,
            // and so that the owned level is not below the shown level of 1.
            UpgradeOrAddItem(group.defaultItemId, 1);
            SetOrAddActiveItem(group.defaultItemId, 1);
            continue;
        }
        // A copy: setting the active item may insert into the list that holds it.
        const std::shared_ptr<ItemGroupPair> pair = *found;  // NOLINT(performance-unnecessary-copy-initialization)
        SetItemWasSeen(pair->itemId);
        const int owned = GetMaxLevel(pair->itemId);
        // The shown level is lowered to the owned one but not raised: owned 1 with a pair at 3
        // becomes 1, while owned 3 with a pair at 1 stays at 1.
        if (owned < pair->level) SetOrAddActiveItem(pair->itemId, owned);
    }
}

}  // namespace Purrbit
