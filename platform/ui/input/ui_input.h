// Where the pointer meets the interface: what lies under a screen point, and what could be pressed. The pointer's
// events reach their receivers in the input step of the frame, whatever the time scale, with or without a window.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/math.h"

namespace Platform {

class SceneObject;

struct PressableButton {
    std::string path;
    /// A screen point.
    Vector2 center{0, 0};
};

namespace UiInput {

/// The objects under the screen point, the topmost first.
std::vector<SceneObject*> RaycastAll(Vector2 screenPoint);
/// The topmost of them, or null.
SceneObject* Raycast(Vector2 screenPoint);
/// The object whose `IPointerReceiver`s would hear a press there, or null.
SceneObject* ReceiverAt(Vector2 screenPoint);

bool IsPointerOverUi();

/// The interactable controls that a tap on their centre would reach, in drawing order.
std::vector<PressableButton> PressableButtons();

/// How many pixels a pressed pointer moves before it drags; 10 at first.
int DragThreshold();
void SetDragThreshold(int pixels);

}  // namespace UiInput
}  // namespace Platform
