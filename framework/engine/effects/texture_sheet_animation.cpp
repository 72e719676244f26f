#include "framework/engine/effects/texture_sheet_animation.h"

#include "framework/engine/scene/scene_object_extensions.h"
#include "platform/render/renderer.h"
#include "platform/runtime/time.h"

namespace Quorvel {

TextureSheetAnimation::TextureSheetAnimation(TextureSheet sheet) : _sheet(std::move(sheet)) {
    if (_sheet.dimensions.x < 1 || _sheet.dimensions.y < 1 || _sheet.fps <= 0) {
        throw ArgumentError("A texture sheet needs at least one cell, and a frame rate above zero.");
    }
}

void TextureSheetAnimation::Awake() {
    auto& renderer = SceneObjectExtensions::GetExistingComponent<Renderer>(this);
    renderer.OwnMaterial();
    _material = renderer.SharedMaterial();
    Initialize();
}

void TextureSheetAnimation::OnEnable() {
    _animationTime = 0;
    _frame = _sheet.startFrame;
    UpdateFrame();
}

void TextureSheetAnimation::Update() {
    const float frameTime = 1 / _sheet.fps;
    const float time = _animationTime + Time::Delta();
    _animationTime = std::fmod(time, frameTime);
    // Counted from the remainder, so that rounding cannot make the two disagree.
    const auto steps = static_cast<int>(std::lround((time - _animationTime) / frameTime));
    _frame = (_frame + steps) % NumFrames();
    UpdateFrame();
}

void TextureSheetAnimation::Initialize() {
    _material->SetTextureScale(_sheet.texName, 1.0f / Vector2(_sheet.dimensions));
}

void TextureSheetAnimation::UpdateFrame() {
    // Without a renderer, waking has failed and has said so.
    if (!_material) return;
    const Vector2Int cell(_frame % _sheet.dimensions.x, _frame / _sheet.dimensions.x);
    _material->SetTextureOffset(_sheet.texName, Vector2(cell) / Vector2(_sheet.dimensions));
}

}  // namespace Quorvel
