/*
 * Takes the frame's pointer events in order and calls the receivers they concern. A press fills
 * `_grip` with the objects it has hold of; moves may turn it into a drag, and a release or cancel
 * empties it. Moves and releases go to the objects in the grip, wherever the pointer is by then,
 * while the wheel goes to what is under it.
 */
#include "platform/ui/input/pointer_dispatcher.h"

#include "platform/runtime/engine.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/input/ui_input.h"

namespace Platform {
namespace {

/// Calls a method of each enabled receiver on the object, if that still lives.
template <class Receiver, class... Parameters, class... Args>
void Send(const Handle<SceneObject>& object, void (Receiver::*method)(Parameters...), const Args&... args) {
    if (!object) return;
    for (Component* component : object->GetComponents<Component>()) {
        auto* receiver = dynamic_cast<Receiver*>(component);
        // Asked just before each call, so a receiver that an earlier one has disabled is passed
        // over.
        if (receiver && component->IsActiveAndEnabled()) RunGuarded([&] { (receiver->*method)(args...); });
    }
}

}  // namespace

PointerDispatcher::PointerDispatcher()
    : _everyFrame(Engine::Current().On(FramePhase::Input, [this] {
          for (const PointerEvent& event : Input::PointerEvents()) Dispatch(event);
      })) {}

void PointerDispatcher::Dispatch(const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Down: return Press(event.position);
        case PointerEvent::Kind::Move: return Move(event.position);
        // The move comes first, so that the drag gets its last position, or starts if the release
        // alone is beyond the threshold.
        case PointerEvent::Kind::Up: Move(event.position); return Release(event.position, true);
        case PointerEvent::Kind::Cancel: return Release(event.position, false);
        case PointerEvent::Kind::Wheel:
            return Send(FindReceiver<IWheelReceiver>(UiInput::Raycast(event.position)), &IWheelReceiver::OnWheel,
                        event.wheel);
    }
}

void PointerDispatcher::Press(Vector2 point) {
    SceneObject* hit = UiInput::Raycast(point);
    if (!hit) return;
    // The two may differ, as with a button inside a scroll view. The grip is set before the call
    // below because `DataAt` needs its canvas.
    _grip = {.canvas = hit->GetComponentInParent<Canvas>(),
             .pressed = FindReceiver<IPointerReceiver>(hit),
             .draggable = FindReceiver<IDragReceiver>(hit),
             .start = point};
    Send(_grip.pressed, &IPointerReceiver::OnPointerDown, DataAt(point));
}

void PointerDispatcher::Move(Vector2 point) {
    if (!_grip.draggable) return;
    if (!_grip.isDragging) {
        if (glm::distance(point, _grip.start) <= static_cast<float>(dragThreshold)) return;
        _grip.isDragging = true;
        // An object that is both pressed and dragged, such as a slider, keeps its press. Any other
        // is let go and forgotten here, so the release brings it no click.
        if (_grip.pressed != _grip.draggable) {
            Send(std::exchange(_grip.pressed, nullptr), &IPointerReceiver::OnPointerUp, DataAt(point));
        }
        // The drag begins where the press was and moves on at once to the present point, so the
        // distance within the threshold is not lost.
        Send(_grip.draggable, &IDragReceiver::OnBeginDrag, DataAt(_grip.start));
    }
    Send(_grip.draggable, &IDragReceiver::OnDrag, DataAt(point));
}

void PointerDispatcher::Release(Vector2 point, bool mayClick) {
    // Must come before the grip is emptied, which would lose the canvas.
    const PointerData pointer = DataAt(point);
    const Grip grip = std::exchange(_grip, {});
    // Settled before `OnPointerUp`, whose handler may move or hide the object.
    const bool clicks = mayClick && grip.pressed && grip.pressed == UiInput::ReceiverAt(point);

    Send(grip.pressed, &IPointerReceiver::OnPointerUp, pointer);
    if (clicks) Send(grip.pressed, &IPointerReceiver::OnPointerClick, pointer);
    if (grip.isDragging) Send(grip.draggable, &IDragReceiver::OnEndDrag);
}

PointerData PointerDispatcher::DataAt(Vector2 point) const {
    return {point, _grip.canvas ? _grip.canvas->ScreenToWorld(point) : point};
}

}  // namespace Platform
