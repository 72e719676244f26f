// The object in the room that draws one room item: one child object per level of the item, of which at most one shows.
#pragma once

#include <vector>

#include "framework/db/db_entity_id.h"
#include "game/shell/purrbit.h"
#include "platform/scene/component.h"

namespace Purrbit {

class ItemObject final : public Component {
public:
    struct References {
        /// The id of the `RoomItemDefinition` drawn.
        DbEntityId itemId;
        /// Entry 0 draws level 1, entry 1 level 2, and so on.
        std::vector<SceneObject*> levelSceneObjects;
    };

    explicit ItemObject(References references) : _scene(std::move(references)) {}

    const DbEntityId& ItemId() const { return _scene.itemId; }

    /// Shows that level's child alone. A level without a child logs an error and changes nothing.
    void SetItemLevel(int level);
    void DeactivateChildren();

private:
    void Awake() override;

    References _scene;
};

}  // namespace Purrbit
