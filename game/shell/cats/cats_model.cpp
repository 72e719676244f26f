/*
 * Works on the profile's segment of cats together with the table of definitions. `Load` swaps the
 * segment and repairs it, and `GetCat` finds or creates the records that the other changes go
 * through. The current cat's row is looked up once and remembered until the cat or the segment
 * changes.
 */
#include "game/shell/cats/cats_model.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "game/play/definitions/cat_definitions.h"

namespace Purrbit {

void CatsModel::SetCurrentCat(const DbEntityId& id) {
    if (_storage->currentCat == id) return;
    _storage->currentCat = id;
    // The remembered row belongs to the former cat. An id that is not in the table is accepted
    // here and shows up only in `CurrentCatDef`.
    _currentCatIndex.reset();
}

const CatDefinition& CatsModel::CurrentCatDef() const {
    const std::vector<CatDefinition>& table = _cats.CatSkins();
    if (!_currentCatIndex) {
        const auto row = std::ranges::find(table, _storage->currentCat, &CatDefinition::id);
        // A miss is remembered as -1, so it is not searched for again either. For the third cat of
        // the table the index is 2.
        _currentCatIndex = row == table.end() ? -1 : static_cast<int>(row - table.begin());
    }
    if (*_currentCatIndex < 0)
        throw IndexError(
            fmt::format("The cat '{}' is not one of the {} cats of the table.", _storage->currentCat, table.size()));
    return table[*_currentCatIndex];
}

// Never fails for an unknown id: it adds a record, so even a mere query can change what the
// profile will store.
CatStorage& CatsModel::GetCat(const DbEntityId& id) {
    CatsStorage::Records& records = _storage->CatsList();
    const auto found = std::ranges::find_if(records, [&id](const auto& record) { return record->id == id; });
    if (found != records.end()) return **found;

    const CatDefinition* row = FindDefinition(id);
    // A cat that the table does not know starts as Open, since there is no row to give its state.
    records.push_back(
        std::make_shared<CatStorage>(CatStorage{.id = id, .state = row ? row->itemState : StoreItemState::Open}));
    return *records.back();
}

void CatsModel::ReportAdsViewed(const DbEntityId& id, int amount) {
    // The sum is made in 64 bits: 2147483647 viewed plus 1 gives 2147483648, which is then cut
    // back to 2147483647.
    int& viewed = GetCat(id).adsViewed;
    // A stored count may hold anything; it sticks at the ends of int rather than wrapping round.
    viewed = static_cast<int>(std::clamp(static_cast<int64_t>(viewed) + amount,
                                         static_cast<int64_t>(std::numeric_limits<int>::min()),
                                         static_cast<int64_t>(std::numeric_limits<int>::max())));
}

void CatsModel::Load(std::shared_ptr<CatsStorage> storage) {
    _storage = storage ? std::move(storage) : std::make_shared<CatsStorage>();
    _currentCatIndex.reset();
    // Must come before `GetCat`, which reads the id of every record without a null check.
    if (_storage->catsList) std::erase(*_storage->catsList, nullptr);

    const std::vector<CatDefinition>& table = _cats.CatSkins();
    if (table.empty()) throw IndexError("The table of cats is empty.");
    // A save with no current cat, or with one that has left the table, falls back to the first
    // row.
    if (!FindDefinition(_storage->currentCat)) _storage->currentCat = table.front().id;

    CatStorage& current = GetCat(_storage->currentCat);
    // Only Closed is lifted; a current cat that is Visible or Invisible keeps its state.
    if (current.state == StoreItemState::Closed) current.state = StoreItemState::Open;
}

const CatDefinition* CatsModel::FindDefinition(const DbEntityId& id) const {
    const std::vector<CatDefinition>& table = _cats.CatSkins();
    const auto row = std::ranges::find(table, id, &CatDefinition::id);
    return row == table.end() ? nullptr : &*row;
}

}  // namespace Purrbit
