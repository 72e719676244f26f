/*
 * Sets the content's scale to the canvas size divided by the reference size, again in every late
 * update, so that it follows a canvas that changes.
 */
#include "framework/ui/layout/ui_content_scaler.h"

#include "framework/engine/ui/ui_extensions.h"
#include "platform/runtime/errors.h"
#include "platform/ui/canvas/canvas.h"

namespace Quorvel {

UIContentScaler::UIContentScaler(Vector2 referenceSize, SceneObject* scalingTransform)
    : _referenceSize(referenceSize), _scalingTransform(scalingTransform) {}

SceneObject& UIContentScaler::ScalingTransform() const {
    return _scalingTransform ? *_scalingTransform : Object();
}

Canvas* UIContentScaler::RootCanvas() {
    // A failed search is not remembered, so the next call looks again.
    if (!_rootCanvas) _rootCanvas = UIExtensions::GetTopmostCanvas(ScalingTransform());
    return _rootCanvas.Get();
}

void UIContentScaler::SetCurrentScale() {
    const Canvas* canvas = RootCanvas();
    if (!canvas) throw NullError("There is no canvas to scale '" + ScalingTransform().Path() + "' to.");
    // A canvas of 2250 x 2436 with a reference of 1125 x 2436 gives (2, 1, 1).
    ScalingTransform().SetLocalScale(Vector3(canvas->GetRectTransform().Size() / _referenceSize, 1));
}

}  // namespace Quorvel
