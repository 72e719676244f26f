// The profile's segment of the cats.
#pragma once

#include <optional>

#include "framework/client/profile/profile_storage.h"
#include "framework/db/db_entity_id.h"
#include "game/play/definitions/store_item_state.h"
#include "game/shell/purrbit.h"

namespace Purrbit {

struct CatStorage {
    DbEntityId id;
    /// Rewarded advertisements watched toward this cat.
    int adsViewed = 0;
    StoreItemState state = StoreItemState::Open;

    /// "Marcus/Open"
    std::string ToString() const;
};

struct CatsStorage final : IProfileStorageSegment {
    /// Records are handed out, so they must not move when the list grows.
    using Records = std::vector<std::shared_ptr<CatStorage>>;

    /// In the order of their creation. Absent from the save until it has been asked for.
    std::optional<Records> catsList;
    DbEntityId currentCat;

    Records& CatsList() { return catsList ? *catsList : catsList.emplace(); }
};

void DeclareCatsStorage(Module& module);

}  // namespace Purrbit
