#include "framework/engine/effects/rt_manager.h"

#include <algorithm>
#include <cmath>

#include "framework/engine/effects/blur_shader.h"
#include "framework/engine/graphics/texture_extensions.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/runtime/errors.h"

namespace Quorvel {
namespace {

/// As drawing the colour over an opaque picture would: the colour, premultiplied, to the nearest byte, and then each
/// byte of the picture times what the colour's alpha leaves of it, to the nearest.
void LayOver(Image& picture, Color veil) {
    const Color32 bytes = ToColor32(veil);
    const auto premultiplied = [&](uint8_t channel) {
        return static_cast<int>(std::lround(channel * bytes.a / 255.0));
    };
    const int laid[3] = {premultiplied(bytes.r), premultiplied(bytes.g), premultiplied(bytes.b)};
    const int kept = Color32::Opaque - bytes.a;
    const auto over = [&](uint8_t& channel, int laidChannel) {
        channel = static_cast<uint8_t>(std::min(255L, laidChannel + std::lround(channel * kept / 255.0)));
    };
    for (Color32& pixel : picture.Pixels()) {
        over(pixel.r, laid[0]);
        over(pixel.g, laid[1]);
        over(pixel.b, laid[2]);
    }
}

void ReadInto(TexturePtr& texture, const RenderTexture& source, Color veil = Color::Clear()) {
    Image picture = source.ReadPixels();
    picture.MakeOpaque();
    if (veil.a > 0) LayOver(picture, veil);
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

void RtManager::MakeBlurredScreenShot(TexturePtr& texture, const Cameras& ignoreCameras, Color veil) {
    const RenderTexturePtr small = RenderTexture::Temporary(glm::max(Screen::Size() / _references.blurScale, 1));
    RenderCameras(*small, ignoreCameras);
    Blur(*small);
    ReadInto(texture, *small, veil);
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
