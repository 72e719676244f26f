#include "platform/ui/canvas/canvas_scaler.h"

#include "platform/device/screen.h"
#include "platform/ui/canvas/canvas.h"

namespace Platform {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = match;
    RefitCanvas();
}

float CanvasScaler::ScaleFactor(float matchWidthOrHeight) {
    // A geometric mean, so that half as wide and twice as high cancel out at 0.5.
    const Vector2 scales = Vector2(Screen::Size()) / ReferenceSize;
    return std::pow(scales.x, 1 - matchWidthOrHeight) * std::pow(scales.y, matchWidthOrHeight);
}

void CanvasScaler::RefitCanvas() const {
    if (auto* canvas = Object().GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace Platform
