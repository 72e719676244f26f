// The backdrop of a window: a blurred picture of all that lies behind it. It shows from `BlurScreen` until it is
// disabled.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/quorvel.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Platform {
class Camera;
class Graphic;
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

    /// A graphic of one colour over the whole image, such as a darkening veil. While the picture shows, the colour is
    /// part of it and the graphic draws nothing, which spares a layer over the whole screen; it is put back when the
    /// picture goes. The graphic's texture must be white.
    void SetVeil(Graphic& veil);

private:
    void Awake() override { Init(); }
    void OnDisable() override;

    void Init();

    Handle<RawImage> _image;
    Handle<Graphic> _veil;
    /// The veil's colour while it is part of the picture.
    std::optional<Color> _veilColor;
    /// Reused by every picture.
    std::shared_ptr<Texture> _texture;
};

}  // namespace Quorvel
