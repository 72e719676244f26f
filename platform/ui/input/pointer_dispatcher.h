// The input step of the interface: turns the pointer's events into calls of the receivers under it. The first canvas
// brings it to life.
#pragma once

#include "platform/device/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/input/pointer_receivers.h"

namespace Platform {

class Canvas;

/// `object` or the nearest one above it that has an enabled `Receiver`; null when there is none.
template <class Receiver>
SceneObject* FindReceiver(SceneObject* object) {
    const auto receives = [](Component* component) {
        return component->IsActiveAndEnabled() && dynamic_cast<Receiver*>(component);
    };
    while (object && std::ranges::none_of(object->GetComponents<Component>(), receives)) object = object->Parent();
    return object;
}

class PointerDispatcher {
public:
    /// In pixels.
    int dragThreshold = 10;

    PointerDispatcher();

private:
    /// What a press has taken hold of, from the pointer's going down to its release.
    struct Grip {
        Handle<Canvas> canvas;
        Handle<SceneObject> pressed;
        Handle<SceneObject> draggable;
        Vector2 start{0, 0};
        bool isDragging = false;
    };

    void Dispatch(const PointerEvent& event);
    void Press(Vector2 point);
    void Move(Vector2 point);
    void Release(Vector2 point, bool mayClick);
    PointerData DataAt(Vector2 point) const;

    Grip _grip;
    Connection _everyFrame;
};

}  // namespace Platform
