// The backdrop of a window: a blurred picture of all that lies behind it. It shows from `BlurScreen` until it is
// disabled.
#pragma once

#include <memory>
#include <vector>

#include "framework/core/quorvel.h"
#include "platform/scene/component.h"

namespace Platform {
class Camera;
class RawImage;
class Texture;
}  // namespace Platform

namespace Quorvel {

class UIBlurTexture final : public Component {
public:
    /// Uses the raw image on its own object, which it deactivates until there is a picture.
    UIBlurTexture() = default;
    explicit UIBlurTexture(RawImage& image);

    /// Takes the picture, without those cameras, and activates the image. It needs the `RtManager`.
    void BlurScreen(const std::vector<Camera*>& ignoreCameras = {});

private:
    void Awake() override { Init(); }
    void OnDisable() override;

    void Init();

    Handle<RawImage> _image;
    /// Reused by every picture.
    std::shared_ptr<Texture> _texture;
};

}  // namespace Quorvel
