/*
 * Empties a parent by handing its children to the pool.
 */
#include "framework/engine/pool/object_pool_extensions.h"

#include <ranges>

namespace Quorvel::ObjectPoolExtensions {

void Clear(SceneObject& parent) {
    const std::vector<SceneObject*> children = parent.Children();
    for (SceneObject* child : children | std::views::reverse) {
        // Needed because Recycle, called without flags, would leave the copy under its parent.
        child->SetParent(nullptr);
        Recycle(child);
    }
    // Callbacks may have added some.
    for (SceneObject* child : parent.Children()) child->SetParent(nullptr);
}

}  // namespace Quorvel::ObjectPoolExtensions
