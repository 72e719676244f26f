// Rectangles, layouts and scroll views of the canvas.
#pragma once

#include <string>
#include <string_view>

#include "framework/engine/scene/object_ref.h"
#include "platform/ui/rect_transform.h"

namespace Platform {
class Camera;
class Canvas;
class ScrollView;
}  // namespace Platform

namespace Quorvel::UIExtensions {

/// Raises `CastError` for an object without a rectangle.
RectTransform& GetRectTransform(ConstObjectRef object);

/// The outermost canvas on or above the object, or null.
Canvas* GetTopmostCanvas(ConstObjectRef object);

/// Rebuilds every layout on and below the object now, children first.
void RecursiveUpdateLayout(ObjectRef object);

// These take the element to be upright.

Rect GetWorldRect(const RectTransform& element);
Rect GetLocalRect(const RectTransform& element);
/// In screen points.
Rect GetOverlayRectByWorld(const RectTransform& element, const Camera& camera);

/// From the interface world into the element's own space.
Vector2 GetLocalPoint(const RectTransform& element, Vector2 worldPoint, const Camera& uiCamera);
Rect ToLocalSpace(const RectTransform& element, Rect worldRect, const Camera& uiCamera);
Rect ToLocalSpace(const RectTransform& element, const RectTransform& other, const Camera& uiCamera);

bool NeedVerticalScroll(const ScrollView& scroll);
bool NeedHorizontalScroll(const ScrollView& scroll);

// Scrolling happens at once. A view that scrolls both ways is a `StateError`.

/// A child that is in full view stays where it is, unless `alwaysToTop`. When either is missing, nothing happens.
void ScrollToView(ScrollView* scroll, ConstObjectRef child, bool alwaysToTop = false);
void ScrollToView(ScrollView& scroll, Rect childWorldRect, bool alwaysToTop = false);
void ScrollToCenter(ScrollView& scroll, Rect childWorldRect);

/// "<color=#FF8000>text</color>"
std::string GetColoredRichText(std::string_view text, Color color);

}  // namespace Quorvel::UIExtensions
