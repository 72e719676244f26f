/*
 * Answers what lies under a point of the screen. The single queries all rest on `RaycastAll`, and
 * the dispatcher uses them too, so a button listed here is one that a press at its centre would
 * reach.
 */
#include "platform/ui/input/ui_input.h"

#include "platform/runtime/engine.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/input/pointer_dispatcher.h"

namespace Platform::UiInput {

std::vector<SceneObject*> RaycastAll(Vector2 screenPoint) {
    std::vector<SceneObject*> hits;
    for (const Canvas* canvas : Canvas::All()) canvas->Raycast(screenPoint, hits);
    // The canvases add their hits from the bottom up; callers want the topmost first.
    std::ranges::reverse(hits);
    return hits;
}

SceneObject* Raycast(Vector2 screenPoint) {
    const std::vector<SceneObject*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

SceneObject* ReceiverAt(Vector2 screenPoint) {
    return FindReceiver<IPointerReceiver>(Raycast(screenPoint));
}

bool IsPointerOverUi() {
    // Any hit counts, even where no receiver would hear the pointer.
    return Raycast(Input::PointerPosition()) != nullptr;
}

std::vector<PressableButton> PressableButtons() {
    std::vector<PressableButton> buttons;
    for (const Canvas* canvas : Canvas::All()) {
        for (const Control* control : canvas->Object().GetComponentsInChildren<Control>()) {
            const SceneObject& object = control->Object();
            // A nested canvas's controls are also found from the outer one, so each is taken only
            // with its nearest canvas.
            if (!control->AcceptsInput() || object.GetComponentInParent<Canvas>() != canvas) continue;
            const Vector2 center = canvas->WorldToScreen(control->GetRectTransform().WorldBounds().Center());
            // Leaves out a control that is covered at its centre. A hit on its label still counts,
            // since the search climbs to the control.
            if (ReceiverAt(center) == &object) buttons.push_back({object.Path(), center});
        }
    }
    return buttons;
}

int DragThreshold() {
    return Engine::Instance<PointerDispatcher>().dragThreshold;
}

void SetDragThreshold(int pixels) {
    // Applies even to a press already held, since each move reads it until the drag begins.
    Engine::Instance<PointerDispatcher>().dragThreshold = pixels;
}

}  // namespace Platform::UiInput
