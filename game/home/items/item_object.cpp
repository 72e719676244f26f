/*
 * Switches a room item's child objects so that the chosen level's child shows. Awake turns the
 * object itself on but its children off, so they stay hidden until SetItemLevel picks one.
 */
#include "game/home/items/item_object.h"

#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

void ItemObject::SetItemLevel(int level) {
    const int count = static_cast<int>(_scene.levelSceneObjects.size());
    if (level < 1 || level > count) {
        Log::Error("Level of item you try to set is invalid: {0} ({1})", level, Object().Path());
        return;
    }
    // With three children, level 2 turns entry 1 on and entries 0 and 2 off.
    for (int index = 0; index < count; ++index)
        if (SceneObject* child = _scene.levelSceneObjects[index]) child->SetActive(index + 1 == level);
}

void ItemObject::DeactivateChildren() {
    for (SceneObject* child : _scene.levelSceneObjects)
        if (child) child->SetActive(false);
}

void ItemObject::Awake() {
    Object().SetActive(true);
    DeactivateChildren();
}

}  // namespace Purrbit
