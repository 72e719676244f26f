/*
 * Shows a blurred screenshot in a raw image, with the veil's colour blended in. `BlurScreen` hides
 * the veil and keeps its colour in `_veilColor`; `OnDisable` gives the colour back and takes the
 * picture away.
 */
#include "framework/ui/effects/ui_blur_texture.h"

#include <utility>

#include "framework/engine/effects/rt_manager.h"
#include "framework/engine/scene/scene_object_extensions.h"
#include "platform/ui/canvas/backdrop_capture.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/raw_image.h"

namespace Quorvel {

UIBlurTexture::UIBlurTexture(RawImage& image) : _image(image) {}

void UIBlurTexture::SetVeil(Graphic& veil) {
    _veil = veil;
}

void UIBlurTexture::BlurScreen(const std::vector<Camera*>& ignoreCameras) {
    Init();
    // A second picture before `OnDisable` finds the veil already transparent, so the colour saved
    // the first time must not be read again.
    if (_veil && !_veilColor) {
        _veilColor = _veil->GetColor();
        _veil->SetAlpha(0);
    }
    {
        // The capture lasts just for the screenshot and ends before the image is given its
        // texture.
        const BackdropCapture capture(_image->Object());
        RtManager::S()->MakeBlurredScreenShot(_texture, ignoreCameras, _veilColor.value_or(Color::Clear()));
    }
    _image->SetTexture(_texture);
    _image->Object().SetActive(true);
}

void UIBlurTexture::OnDisable() {
    if (_veil && _veilColor) _veil->SetColor(*std::exchange(_veilColor, std::nullopt));
    if (!_image) return;
    _image->SetTexture(nullptr);
    _image->Object().SetActive(false);
}

void UIBlurTexture::Init() {
    // An image passed to the constructor is left as it is; one found here is deactivated.
    if (_image) return;
    _image = SceneObjectExtensions::GetExistingComponent<RawImage>(*this);
    _image->Object().SetActive(false);
}

}  // namespace Quorvel
