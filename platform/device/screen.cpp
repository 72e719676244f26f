/*
 * Keeps one layout per engine and answers the queries from it. `SetSize` fixes the shape and
 * `FitInto` scales that shape into a window; both end in `Place`, which stores the result and
 * raises `changed` only if something differs.
 */
#include "platform/device/screen.h"

#include <optional>

#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"

namespace Platform::Screen {
namespace {

constexpr float MonitorDpi = 96;

struct Layout {
    Event<> changed;
    // The source of the aspect. `FitInto` scales this and not the last size, so rounding does not
    // add up over many resizes.
    Vector2Int shape = DefaultSize;
    Vector2Int window = DefaultSize;
    Vector2Int size = DefaultSize;
    std::optional<Rect> safeArea;
    float dpi = MonitorDpi;
};

Layout& GetLayout() {
    return Engine::Instance<Layout>();
}

void Place(Vector2Int size, Vector2Int window) {
    Layout& layout = GetLayout();
    if (layout.size == size && layout.window == window) return;
    layout.size = size;
    layout.window = window;
    // The old area was in pixels of the old size; without one, `SafeArea` answers the whole
    // screen.
    layout.safeArea.reset();
    RunGuarded([&layout] { layout.changed.Raise(); });
}

}  // namespace

Vector2Int Size() {
    return GetLayout().size;
}

int Width() {
    return Size().x;
}

int Height() {
    return Size().y;
}

float Aspect() {
    // As floats, because 540 / 960 in integers would be 0.
    const Vector2 size = Size();
    return size.x / size.y;
}

Rect SafeArea() {
    return GetLayout().safeArea.value_or(Rect{{0, 0}, Size()});
}

float Dpi() {
    return GetLayout().dpi;
}

Vector2Int WindowSize() {
    return GetLayout().window;
}

Rect Viewport() {
    return Rect::FromSize((WindowSize() - Size()) / 2, Size());
}

Vector2 FromWindowFraction(Vector2 fraction) {
    // In a 1000x960 window with a 540x960 area, the viewport starts at (230, 0), and the fraction
    // (0.5, 0.25) becomes (500, 720) - (230, 0) = (270, 720).
    return Vector2(fraction.x, 1 - fraction.y) * Vector2(WindowSize()) - Viewport().min;
}

Event<>& Changed() {
    return GetLayout().changed;
}

void SetSize(Vector2Int size) {
    if (size.x < 1 || size.y < 1) throw ArgumentError("The screen needs at least one pixel.");
    GetLayout().shape = size;
    Place(size, size);
}

void FitInto(Vector2Int windowSize) {
    const Vector2Int window = glm::max(windowSize, 1);
    const Vector2 shape = GetLayout().shape;
    const Vector2 room = Vector2(window) / shape;
    // The tighter axis decides: a 540x960 shape in a 1080x1200 window has room for 2 and 1.25, and
    // becomes 675x1200.
    Place(glm::max(Vector2Int(glm::round(shape * std::min(room.x, room.y))), 1), window);
}

void SetSafeArea(Rect area) {
    GetLayout().safeArea = area;
}

void SetDpi(float dpi) {
    GetLayout().dpi = dpi;
}

}  // namespace Platform::Screen
