#include "framework/engine/effects/texture_tiling.h"

#include "framework/engine/scene/scene_object_extensions.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace Quorvel {

void TextureTiling::ApplyToMaterial() {
    auto& renderer = SceneObjectExtensions::GetExistingComponent<Renderer>(this);
    renderer.OwnMaterial().SetTextureScale(Material::MainTexture, renderer.Bounds().Size() / _textureSize);
}

}  // namespace Quorvel
