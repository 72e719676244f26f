/*
 * Manages a renderer's material, and enlists the renderer with the engine's stage when it is
 * attached.
 */
#include "platform/render/renderer.h"

#include "platform/render/material.h"
#include "platform/render/stage.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

namespace Platform {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownsMaterial = false;
}

// Without a material the copy is of a default one. `SetSharedMaterial` resets the flag, so the
// next call copies again.
Material& Renderer::OwnMaterial() {
    if (!std::exchange(_ownsMaterial, true))
        _material = std::make_shared<Material>(_material ? *_material : Material());
    return *_material;
}

Rect Renderer::Bounds() const {
    return Rect::FromSize(Vector2(Object().Position()), {0, 0});
}

void Renderer::OnAttached() {
    Engine::Instance<Stage>().Add(*this);
}

}  // namespace Platform
