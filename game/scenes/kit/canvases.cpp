#include "game/scenes/kit/canvases.h"

#include "framework/ui/layout/ui_aspect_ratio_scaler.h"
#include "platform/ui/canvas/canvas_scaler.h"

namespace Purrbit::Kit {

Canvas& MakeCanvas(SceneObject& object, ViewOrder order) {
    object.SetLayer(Layers::Interface);
    auto& canvas = object.AddComponent<Canvas>(static_cast<int>(order));
    object.AddComponent<CanvasScaler>();
    // At once, so that a view which starts hidden is laid out for this screen too.
    object.AddComponent<UIAspectRatioScaler>().UpdateAspectRatio();
    return canvas;
}

SceneObject& AddCanvas(SceneObject& parent, std::string name, ViewOrder order) {
    return MakeCanvas(parent.CreateChild(std::move(name)), order).Object();
}

}  // namespace Purrbit::Kit
