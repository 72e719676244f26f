#include "framework/engine/graphics/texture_extensions.h"

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/scope_exit.h"
#include "platform/scene/scene_object.h"

namespace Quorvel::TextureExtensions {
namespace {

RenderTexturePtr CopyToTemporary(const Texture& source, Vector2Int size) {
    RenderTexturePtr copy = RenderTexture::Temporary(size);
    Graphics::Blit(source, *copy);
    return copy;
}

}  // namespace

Bytes ExportScreenToPNG(Camera& camera) {
    if (!camera.Target()) throw NullError("The camera '" + camera.Object().Path() + "' has no target to export.");
    camera.Render();
    Image picture = camera.Target()->ReadPixels();
    picture.MakeOpaque();
    return picture.EncodePng();
}

Bytes ExportScreenToPNG(Camera& camera, Vector3 position) {
    SceneObject& object = camera.Object();
    const ScopeExit putBack([&object, old = object.LocalPosition()] { object.SetLocalPosition(old); });
    object.SetPosition(position);
    return ExportScreenToPNG(camera);
}

TexturePtr ExportToTexture(const RenderTexture& source) {
    return std::make_shared<Texture>(source.ReadPixels());
}

RenderTexturePtr ExportToTempRT(const Texture& source) {
    return CopyToTemporary(source, source.Size());
}

TexturePtr GetScaled(const Texture& source, int width, int height) {
    return ExportToTexture(*CopyToTemporary(source, {width, height}));
}

}  // namespace Quorvel::TextureExtensions
