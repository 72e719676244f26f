/*
 * Marks the graphic's mesh for rebuilding, which runs the enabled effects anew.
 */
#include "platform/ui/graphics/mesh_effect.h"

#include "platform/ui/graphics/graphic.h"

namespace Platform {

void MeshEffect::SetVerticesDirty() const {
    if (auto* graphic = Object().GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace Platform
