#include "game/play/scenery/set_back_ground_components.h"

#include "platform/runtime/time.h"

namespace Purrbit {
namespace {

constexpr float BlendPerSecond = 2;

}  // namespace

void SetBackGroundComponents::SetTopColor(Color color) {
    _backGround.SetTopLeft(color);
    _backGround.SetTopRight(color);
}

void SetBackGroundComponents::SetBottomColor(Color color) {
    _backGround.SetBottomLeft(color);
    _backGround.SetBottomRight(color);
}

void SetBackGroundComponents::SetBG(Color bottomColor, Color topColor) {
    SetTopColor(topColor);
    SetBottomColor(bottomColor);
}

Routine SetBackGroundComponents::SetColors(Color bottomColor, Color topColor) {
    const Color bottomStart = _backGround.BottomLeft();
    const Color topStart = _backGround.TopLeft();
    for (float left = 1; left > 0;) {
        SetBG(Lerp(bottomColor, bottomStart, left), Lerp(topColor, topStart, left));
        left -= BlendPerSecond * Time::Delta();
        co_yield Wait::Frame();
    }
    // The last step falls short by up to a frame's worth, which on a slow device is a fifth of the old sky.
    SetBG(bottomColor, topColor);
}

void SetBackGroundComponents::SetLerpBG(Color bottomColor, Color topColor) {
    _blend.Stop();
    _blend = StartRoutine(SetColors(bottomColor, topColor));
}

}  // namespace Purrbit
