// What a component implements to hear the pointer. An event goes to the topmost object under the pointer, or, when that
// has no enabled receiver of the kind, to the nearest object above it that has.
#pragma once

#include "platform/runtime/math.h"

namespace Platform {

struct PointerData {
    Vector2 screenPosition{0, 0};
    /// In the interface world.
    Vector2 position{0, 0};
};

class IPointerReceiver {
public:
    virtual ~IPointerReceiver() = default;

    virtual void OnPointerDown(const PointerData& /*pointer*/) {}
    /// The press is over: released anywhere, cancelled, or turned into a drag of something else.
    virtual void OnPointerUp(const PointerData& /*pointer*/) {}
    /// After `OnPointerUp`, if the release was over the object that was pressed.
    virtual void OnPointerClick(const PointerData& /*pointer*/) {}
};

class IDragReceiver {
public:
    virtual ~IDragReceiver() = default;

    /// The pressed pointer has moved further than the drag threshold. It is given where it went down.
    virtual void OnBeginDrag(const PointerData& /*start*/) {}
    virtual void OnDrag(const PointerData& pointer) = 0;
    virtual void OnEndDrag() {}
};

class IWheelReceiver {
public:
    virtual ~IWheelReceiver() = default;

    /// As in `PointerEvent::wheel`.
    virtual void OnWheel(Vector2 notches) = 0;
};

}  // namespace Platform
