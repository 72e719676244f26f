/*
 * Fits the width of the image's texture window to the width of its rectangle, again in every late
 * update.
 */
#include "framework/ui/layout/ui_raw_image_scaler.h"

#include "framework/engine/scene/scene_object_extensions.h"
#include "platform/ui/graphics/raw_image.h"

namespace Quorvel {

RawImage& UIRawImageScaler::Image() {
    if (!_image) _image = SceneObjectExtensions::GetExistingComponent<RawImage>(*this);
    return *_image;
}

RectTransform& UIRawImageScaler::Tm() {
    return Image().GetRectTransform();
}

void UIRawImageScaler::UpdatePosition() {
    constexpr float NoWidth = 0.0001f;
    if (_textureWidth <= NoWidth) return;

    Rect uv = Image().UvRect();
    // A width of 35 with 10 to a repeat shows 3.5 repeats. The left edge stays, so an offset set
    // elsewhere is kept.
    uv.max.x = uv.min.x + Tm().Size().x / _textureWidth;
    Image().SetUvRect(uv);
}

}  // namespace Quorvel
