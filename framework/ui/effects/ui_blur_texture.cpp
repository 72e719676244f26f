#include "framework/ui/effects/ui_blur_texture.h"

#include "framework/engine/effects/rt_manager.h"
#include "framework/engine/scene/scene_object_extensions.h"
#include "platform/ui/canvas/backdrop_capture.h"
#include "platform/ui/graphics/raw_image.h"

namespace Quorvel {

UIBlurTexture::UIBlurTexture(RawImage& image) : _image(image) {}

void UIBlurTexture::BlurScreen(const std::vector<Camera*>& ignoreCameras) {
    Init();
    {
        const BackdropCapture capture(_image->Object());
        RtManager::S()->MakeBlurredScreenShot(_texture, ignoreCameras);
    }
    _image->SetTexture(_texture);
    _image->Object().SetActive(true);
}

void UIBlurTexture::OnDisable() {
    if (!_image) return;
    _image->SetTexture(nullptr);
    _image->Object().SetActive(false);
}

void UIBlurTexture::Init() {
    if (_image) return;
    _image = SceneObjectExtensions::GetExistingComponent<RawImage>(*this);
    _image->Object().SetActive(false);
}

}  // namespace Quorvel
