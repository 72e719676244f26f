/*
 * Gives a record its readable form and declares the cats' segment to the reflection module under
 * its stored names.
 */
#include "game/shell/cats/cats_storage.h"

#include <fmt/format.h>

#include "framework/core/enums/enums.h"
#include "framework/core/reflection/module.h"

namespace Purrbit {

std::string CatStorage::ToString() const {
    return fmt::format("{}/{}", id, Enums::ToString(state));
}

void DeclareCatsStorage(Module& module) {
    module.Class<CatStorage>("Client.Core.Model.Storage.CatStorage")
        .Data("Id", &CatStorage::id)
        .Data("AdsViewed", &CatStorage::adsViewed)
        .Data("State", &CatStorage::state);
    // `catsList` is declared as the optional itself, not through `CatsList()`, which would create
    // the list just by being asked.
    module.Class<CatsStorage>("Client.Core.Model.Storage.CatsStorage")
        .Implements<IProfileStorageSegment>()
        .Data("CatsList", &CatsStorage::catsList)
        .Data("CurrentCat", &CatsStorage::currentCat);
}

}  // namespace Purrbit
