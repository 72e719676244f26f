#include "game/home/items/home_items_controller.h"

#include <algorithm>

#include "framework/client/profile/i_player_profile_service.h"
#include "framework/db/game_configs.h"
#include "game/home/definitions/home_definitions.h"
#include "game/home/items/item_object.h"
#include "game/home/model/home_model.h"
#include "platform/runtime/log.h"

namespace Purrbit {

namespace {

void LogMissingObject(const DbEntityId& itemId) {
    Log::Error("There is no object in scene with id:{0}", itemId);
}

}  // namespace

void HomeItemsController::SetActiveItem(const DbEntityId& itemId, int level) {
    const DbEntityId& groupId = _configs.Get<RoomItemDefinition>(itemId).groupId;
    ItemObject* shown = FindObject(itemId);
    if (!shown) {
        LogMissingObject(itemId);
        return;
    }
    // The group's current item may have no object of its own: then there is nothing to hide.
    if (ItemObject* current = FindObject(_model.GetActiveItemId(groupId))) current->DeactivateChildren();

    const int clamped = std::clamp(level, 0, std::max(0, _model.GetMaxLevel(itemId)));
    shown->SetItemLevel(clamped);
    _model.SetOrAddActiveItem(itemId, clamped);
}

void HomeItemsController::InitItems() {
    for (const std::shared_ptr<ItemGroupPair>& pair : _model.GetActiveItemsIds()) {
        if (ItemObject* object = FindObject(pair->itemId))
            object->SetItemLevel(pair->level);
        else
            LogMissingObject(pair->itemId);
    }
}

void HomeItemsController::Dispose() {
    // A game closed while start-up still waits for the save (a slow cloud copy) must not write the empty models over
    // the save that the profile holds but has not handed out yet.
    if (_model.IsLoaded()) _profile.Save();
}

ItemObject* HomeItemsController::FindObject(const DbEntityId& itemId) const {
    if (itemId.IsEmpty()) return nullptr;
    const auto found = std::ranges::find_if(_upgradableTemplates,
                                            [&itemId](const ItemObject* object) { return object->ItemId() == itemId; });
    return found == _upgradableTemplates.end() ? nullptr : *found;
}

}  // namespace Purrbit
