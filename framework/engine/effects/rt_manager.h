// Takes pictures of what the cameras show, sharp or blurred. Overlays, and so the windows, are not in them. "Rt" stands
// for render texture.
#pragma once

#include <vector>

#include "framework/engine/scene/singleton.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"

namespace Platform {
class Camera;
}

namespace Quorvel {

class RtManager final : public Singleton<RtManager> {
public:
    using Cameras = std::vector<Camera*>;

    struct References {
        /// `BlurShader::MakeMaterial`, or another with the same passes and radius.
        MaterialPtr blurMaterial;
        /// The radius of the first iteration, and what each further one adds.
        float blurInterpolation = 1;
        int blurIterations = 1;
        /// The screen's size over that of a blurred picture.
        int blurScale = 4;
    };

    /// Raises `ArgumentError` without a material, or with a scale below 1.
    explicit RtManager(References references);

    static RenderTexturePtr LockRt(int width, int height);
    static void FreeRt(RenderTexturePtr& renderTexture) { renderTexture.reset(); }

    /// The same one until the screen's size changes. What it holds is not to be relied on.
    RenderTexturePtr GetFullScreenTarget();

    /// Draws the cameras that show on the screen, but for the ignored ones: into the full-screen target, or the given.
    RenderTexturePtr RenderCameras(const Cameras& ignoreCameras = {});
    static void RenderCameras(RenderTexture& renderTexture, const Cameras& ignoreCameras = {});

    // These fill `texture`, after replacing it if it is missing or of another size.

    TexturePtr MakeScreenShot(TexturePtr& texture);
    TexturePtr MakeScreenShot(TexturePtr&& texture = {}) { return MakeScreenShot(texture); }
    /// `veil`, a colour that is to lie over the picture, is laid into it as drawing it over the picture would.
    void MakeBlurredScreenShot(TexturePtr& texture, const Cameras& ignoreCameras = {}, Color veil = Color::Clear());

    void Blur(RenderTexture& renderTexture);

    /// Shrinks the texture until it fits, keeping its shape.
    static void ResizeImage(Texture& texture, Vector2 maxSize);

private:
    References _references;
    RenderTexturePtr _fullscreenRt;
};

}  // namespace Quorvel
