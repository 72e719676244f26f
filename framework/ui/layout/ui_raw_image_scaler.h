// Makes the raw image on its object repeat its texture across, however wide it is. The texture must be one that
// repeats.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/scene/component.h"

namespace Platform {
class RawImage;
class RectTransform;
}  // namespace Platform

namespace Quorvel {

class UIRawImageScaler final : public Component {
public:
    /// The canvas units that one repeat covers. With none, nothing is scaled.
    explicit UIRawImageScaler(float textureWidth = 10) : _textureWidth(textureWidth) {}

    RawImage& Image();
    RectTransform& Tm();

    void UpdatePosition();

private:
    void OnEnable() override { UpdatePosition(); }
    void LateUpdate() override { UpdatePosition(); }

    float _textureWidth;
    Handle<RawImage> _image;
};

}  // namespace Quorvel
