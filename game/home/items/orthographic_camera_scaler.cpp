#include "game/home/items/orthographic_camera_scaler.h"

#include <algorithm>
#include <cstdint>

#include "framework/engine/scene/scene_object_extensions.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"

namespace Purrbit {

void OrthographicCameraScaler::UpdateAspectRatio() {
    if (!_scene.camera) _scene.camera = &SceneObjectExtensions::GetExistingComponent<Camera>(*this);
    // Halved as whole numbers, the remainder dropped.
    if (const std::optional<int> reference = ReferenceFor(Screen::Size(), _scene))
        _scene.camera->SetOrthographicSize(static_cast<float>(*reference / 2));  // NOLINT(bugprone-integer-division)
}

std::optional<int> OrthographicCameraScaler::ReferenceFor(Vector2Int screenSize, const References& references) {
    // The ratio r = long / short is compared with a / b as long * b against short * a.
    const int64_t longSide = std::max(screenSize.x, screenSize.y);
    const int64_t shortSide = std::min(screenSize.x, screenSize.y);
    const auto below = [&](int64_t numerator, int64_t denominator) {
        return longSide * denominator < shortSide * numerator;
    };
    // Halfway between 4:3 and 16:9.
    if (below(14, 9)) return references.aspect_4_3_RefRezolution;
    if (below(16, 9)) return std::nullopt;
    // Halfway between 16:9 and 20:9.
    if (below(2, 1)) return references.aspect_16_9_RefRezolution;
    if (below(20, 9)) return references.aspect_18_9_RefRezolution;
    return references.aspect_20_9_RefRezolution;
}

}  // namespace Purrbit
