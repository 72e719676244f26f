// The profile's segment of the home room: the room items the player has, at which level and whether each is still new,
// and the item that each group shows.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/client/profile/profile_storage.h"
#include "framework/db/db_entity_id.h"
#include "game/shell/purrbit.h"

namespace Purrbit {

struct ItemStorage {
    DbEntityId id;
    /// 0: not bought; 1: bought.
    int level = 0;
    /// Written only when true, so a stored record without it reads as seen; a record made in play starts new.
    bool isNew = false;

    /// A record for an item that the player has not looked at yet.
    static std::shared_ptr<ItemStorage> New(const DbEntityId& id);
};

struct ItemGroupPair {
    DbEntityId groupId;
    DbEntityId itemId;
    /// The level at which the room shows the item.
    int level = 0;
};

struct HomeStorage final : IProfileStorageSegment {
    /// Records are handed out, so they must not move when the list grows.
    using ItemList = std::vector<std::shared_ptr<ItemStorage>>;
    using PairList = std::vector<std::shared_ptr<ItemGroupPair>>;

    /// Absent from the save until asked for.
    std::optional<ItemList> itemsList;
    std::optional<PairList> activeItemsList;

    ItemList& Items();
    PairList& ActiveItems();
};

/// Also declares the unused `CurrentCatParams` contract, so that it keeps its stored names.
void DeclareHomeStorage(Module& module);

}  // namespace Purrbit
