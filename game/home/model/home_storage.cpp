/*
 * Creates the home segment's lists on first use and declares the names under which its records are
 * stored. Asking for a list, even just to read it, makes it present in the segment. The
 * declarations tie each member to a quoted name, so a member can be renamed freely but its quoted
 * name cannot without losing the match with stored data.
 */
#include "game/home/model/home_storage.h"

#include "framework/core/reflection/module.h"

namespace Purrbit {

namespace {

// Space reserved, not a limit: an eleventh entry makes the vector grow.
constexpr size_t InitialCapacity = 10;

/// The cat's parameters, named like the kinds of `UpgradePropertyName`. No segment holds them yet.
struct CurrentCatParams {
    int energy = 0;
    int mood = 0;
    int hunger = 0;
    int cleanness = 0;
};

template <class List>
List& Created(std::optional<List>& member) {
    // Tests for absence, not emptiness, so a list that exists but is empty is returned untouched.
    if (!member) member.emplace().reserve(InitialCapacity);
    return *member;
}

}  // namespace

std::shared_ptr<ItemStorage> ItemStorage::New(const DbEntityId& id) {
    return std::make_shared<ItemStorage>(ItemStorage{.id = id, .level = 0, .isNew = true});
}

HomeStorage::ItemList& HomeStorage::Items() {
    return Created(itemsList);
}

HomeStorage::PairList& HomeStorage::ActiveItems() {
    return Created(activeItemsList);
}

void DeclareHomeStorage(Module& module) {
    module.Class<ItemStorage>("Client.Home.Model.Storage.ItemStorage")
        .Data("Id", &ItemStorage::id)
        .Data("Level", &ItemStorage::level)
        .Data("IsNew", &ItemStorage::isNew);
    module.Class<ItemGroupPair>("Client.Home.Model.Storage.ItemGroupPair")
        .Data("GroupId", &ItemGroupPair::groupId)
        .Data("ItemId", &ItemGroupPair::itemId)
        .Data("Level", &ItemGroupPair::level);
    module.Class<HomeStorage>("Client.Home.Model.Storage.HomeStorage")
        .Implements<IProfileStorageSegment>()
        .Data("ItemsList", &HomeStorage::itemsList)
        .Data("ActiveItemsList", &HomeStorage::activeItemsList);
    // The last name below begins with the Cyrillic letter U+0421, not a Latin C; retyping it would
    // change the stored name.
    module.Class<CurrentCatParams>("Client.Home.Model.Storage.CurrentCatParams")
        .Data("Energy", &CurrentCatParams::energy)
        .Data("Mood", &CurrentCatParams::mood)
        .Data("Hunger", &CurrentCatParams::hunger)
        .Data("\u0421leanness", &CurrentCatParams::cleanness);
}

}  // namespace Purrbit
