// An engine with one canvas. On the default screen of 540x960 a canvas unit is half a pixel.
#pragma once

#include "platform/device/input.h"
#include "platform/ui/canvas/canvas.h"
#include "tests/support/engine_test.h"

namespace Platform::Testing {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vector2(arg), Vector2(x, y)) < 0.01f;
}

template <class Base>
class WithCanvas : public Base {
protected:
    /// A `T` on a new child of `parent`.
    template <class T, class... Args>
    static T& Add(SceneObject& parent, Vector2 size, Vector2 position, Args&&... args) {
        SceneObject& object = RectTransform::Create(parent, "Element", size, position).Object();
        return object.AddComponent<T>(std::forward<Args>(args)...);
    }

    Vector2 OnScreen(Vector2 world) const { return canvas.WorldToScreen(world); }

    void Tap(Vector2 world) {
        Input::Tap(OnScreen(world));
        this->RunFrames();
    }

    void Drag(Vector2 from, Vector2 to) {
        Input::PressPointer(OnScreen(from));
        Input::ReleasePointer(OnScreen(to));
        this->RunFrames();
    }

    SceneObject& root = SceneObject::Create("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
};

}  // namespace Platform::Testing
