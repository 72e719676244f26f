// Sizes the room's camera, once, to the shape of the screen: each band of shapes shows a fixed height of the room.
// Shapes between 14:9 and 16:9, 16:10 among them, keep the camera as it is.
#pragma once

#include <optional>

#include "game/shell/purrbit.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Platform {
class Camera;
}

namespace Purrbit {

/// The heights of the room's view in world units, by shape of screen.
struct CameraScalerReferences {
    int aspect_4_3_RefRezolution = 2880;
    int aspect_16_9_RefRezolution = 2560;
    int aspect_18_9_RefRezolution = 2880;
    int aspect_20_9_RefRezolution = 3200;
    /// Null: the camera on the same object.
    Camera* camera = nullptr;
};

class OrthographicCameraScaler final : public Component {
public:
    using References = CameraScalerReferences;

    explicit OrthographicCameraScaler(References references) : _scene(references) {}
    OrthographicCameraScaler() : OrthographicCameraScaler(References{}) {}

    void UpdateAspectRatio();

    /// The height for a screen of that size; none when the camera keeps its own. In whole numbers, since a float
    /// ratio of 2160x1080 falls just short of 2.
    static std::optional<int> ReferenceFor(Vector2Int screenSize, const References& references);

private:
    void Awake() override { UpdateAspectRatio(); }

    References _scene;
};

}  // namespace Purrbit
