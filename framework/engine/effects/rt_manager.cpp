#include "framework/engine/effects/rt_manager.h"

#include <algorithm>

#include "framework/engine/effects/blur_shader.h"
#include "framework/engine/graphics/texture_extensions.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/runtime/errors.h"

namespace Quorvel {
namespace {

void ReadInto(TexturePtr& texture, const RenderTexture& source) {
    Image picture = source.ReadPixels();
    picture.MakeOpaque();
    if (texture && texture->Size() == source.Size()) {
        texture->Paste(picture, {0, 0});
    } else {
        texture = std::make_shared<Texture>(std::move(picture));
    }
}

}  // namespace

RtManager::RtManager(References references) : _references(std::move(references)) {
    if (!_references.blurMaterial) throw ArgumentError("The blur needs a material.");
    if (_references.blurScale < 1) throw ArgumentError("The blur's scale must be at least 1.");
}

RenderTexturePtr RtManager::LockRt(int width, int height) {
    return std::make_shared<RenderTexture>(Vector2Int(width, height));
}

RenderTexturePtr RtManager::GetFullScreenTarget() {
    if (!_fullscreenRt || _fullscreenRt->Size() != Screen::Size()) {
        FreeRt(_fullscreenRt);
        _fullscreenRt = LockRt(Screen::Width(), Screen::Height());
    }
    return _fullscreenRt;
}

RenderTexturePtr RtManager::RenderCameras(const Cameras& ignoreCameras) {
    RenderTexturePtr target = GetFullScreenTarget();
    RenderCameras(*target, ignoreCameras);
    return target;
}

void RtManager::RenderCameras(RenderTexture& renderTexture, const Cameras& ignoreCameras) {
    Graphics::Clear(renderTexture, Color::Black());
    for (Camera* camera : Camera::All()) {
        const bool isIgnored = std::ranges::find(ignoreCameras, camera) != ignoreCameras.end();
        if (!camera->Target() && !isIgnored) camera->RenderInto(renderTexture);
    }
}

TexturePtr RtManager::MakeScreenShot(TexturePtr& texture) {
    ReadInto(texture, *RenderCameras());
    return texture;
}

void RtManager::MakeBlurredScreenShot(TexturePtr& texture, const Cameras& ignoreCameras) {
    const RenderTexturePtr small = RenderTexture::Temporary(glm::max(Screen::Size() / _references.blurScale, 1));
    RenderCameras(*small, ignoreCameras);
    Blur(*small);
    ReadInto(texture, *small);
}

void RtManager::Blur(RenderTexture& renderTexture) {
    const RenderTexturePtr halfway = RenderTexture::Temporary(renderTexture.Size());
    Material& material = *_references.blurMaterial;
    for (int i = 0; i < _references.blurIterations; ++i) {
        material.SetFloat(BlurShader::Radius, _references.blurInterpolation * static_cast<float>(i + 1));
        Graphics::Blit(renderTexture, *halfway, &material, BlurShader::HorizontalPass);
        Graphics::Blit(*halfway, renderTexture, &material, BlurShader::VerticalPass);
    }
}

void RtManager::ResizeImage(Texture& texture, Vector2 maxSize) {
    Vector2 size = texture.Size();
    if (maxSize.x < size.x) size *= maxSize.x / size.x;
    if (maxSize.y < size.y) size *= maxSize.y / size.y;

    const Vector2Int pixels = glm::max(Vector2Int(size), 1);
    if (pixels == texture.Size()) return;
    texture.SetPixels(TextureExtensions::GetScaled(texture, pixels.x, pixels.y)->ReadPixels());
}

}  // namespace Quorvel
