/*
 * Spawns cells from the template through the pool and recycles them there, so that a released cell
 * can be used again.
 */
#include "framework/ui/loop_scroll/template_item_view_factory.h"

#include "framework/engine/pool/object_pool_extensions.h"

namespace Quorvel {

SceneObject& TemplateItemViewFactory::GetObject() {
    return ObjectPoolExtensions::Spawn(_viewTemplate, PoolParams::None);
}

void TemplateItemViewFactory::ReturnObject(SceneObject& cell) {
    ObjectPoolExtensions::Recycle(cell);
}

}  // namespace Quorvel
