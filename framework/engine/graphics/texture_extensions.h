// Copies of textures, and of what a camera sees.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/render/render_texture.h"

namespace Platform {
class Camera;
}

namespace Quorvel::TextureExtensions {

/// Renders the camera once, and gives its picture without transparency. Raises `NullError` when it has no target.
Bytes ExportScreenToPNG(Camera& camera);
/// The same from another place. The camera is put back whatever happens.
Bytes ExportScreenToPNG(Camera& camera, Vector3 position);

TexturePtr ExportToTexture(const RenderTexture& source);
/// A copy in a pooled render texture.
RenderTexturePtr ExportToTempRT(const Texture& source);
TexturePtr GetScaled(const Texture& source, int width, int height);

}  // namespace Quorvel::TextureExtensions
