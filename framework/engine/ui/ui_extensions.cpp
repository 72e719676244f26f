/*
 * Measures interface elements as upright rectangles in world, local or screen coordinates, and
 * converts between these spaces. The measuring functions differ only in the corners they pass to
 * one shared helper. Beside them are walks over the hierarchy for canvases and layouts, and a
 * helper for coloured text.
 */
#include "framework/engine/ui/ui_extensions.h"

#include <fmt/format.h>

#include "platform/render/camera.h"
#include "platform/render/color32.h"
#include "platform/runtime/errors.h"
#include "platform/ui/canvas/canvas.h"

namespace Quorvel::UIExtensions {
namespace {

Rect RectOf(const RectTransform::Corners& corners) {
    // Corners run clockwise from the lower left. For (10, 20), (10, 50), (110, 50), (110, 20) the
    // size is 100 by 30.
    const auto& [lowerLeft, upperLeft, upperRight, lowerRight] = corners;
    return Rect::FromSize(lowerLeft, {std::abs(lowerRight.x - lowerLeft.x), std::abs(upperLeft.y - lowerLeft.y)});
}

}  // namespace

RectTransform& GetRectTransform(ConstObjectRef object) {
    auto* rect = object->GetComponent<RectTransform>();
    if (!rect) throw CastError("The object '" + object->Path() + "' has no rectangle.");
    return *rect;
}

Canvas* GetTopmostCanvas(ConstObjectRef object) {
    // Asks the ancestors first, so the object's own canvas counts only when there is none above
    // it.
    Canvas* above = object->Parent() ? GetTopmostCanvas(object->Parent()) : nullptr;
    return above ? above : object->GetComponent<Canvas>();
}

void RecursiveUpdateLayout(ObjectRef object) {
    // A layout may depend on the sizes of its children, so these have to be final before the
    // parent's is rebuilt.
    for (SceneObject* child : object->Children()) RecursiveUpdateLayout(child);
    if (auto* rect = object->GetComponent<RectTransform>()) rect->RebuildLayout();
}

Rect GetWorldRect(const RectTransform& element) {
    return RectOf(element.WorldCorners());
}

Rect GetLocalRect(const RectTransform& element) {
    return RectOf(element.LocalCorners());
}

Rect GetOverlayRectByWorld(const RectTransform& element, const Camera& camera) {
    RectTransform::Corners corners = element.WorldCorners();
    // Changes a local copy of the corners; the element does not move.
    for (Vector3& corner : corners) corner = camera.WorldToScreenPoint(corner);
    return RectOf(corners);
}

Vector2 GetLocalPoint(const RectTransform& element, Vector2 worldPoint, const Camera& uiCamera) {
    // The point is taken at z = 0, and the result goes back through the same camera with its
    // depth, which `ScreenToWorldPoint` needs.
    const Vector3 onScreen = uiCamera.WorldToScreenPoint({worldPoint, 0});
    return element.Object().InverseTransformPoint(uiCamera.ScreenToWorldPoint(onScreen));
}

Rect ToLocalSpace(const RectTransform& element, Rect worldRect, const Camera& uiCamera) {
    return {GetLocalPoint(element, worldRect.min, uiCamera), GetLocalPoint(element, worldRect.max, uiCamera)};
}

Rect ToLocalSpace(const RectTransform& element, const RectTransform& other, const Camera& uiCamera) {
    return ToLocalSpace(element, GetWorldRect(other), uiCamera);
}

std::string GetColoredRichText(std::string_view text, Color color) {
    const Color32 bytes = ToColor32(color);
    // Alpha is dropped, and the text goes in unescaped, so tags within it stay in effect.
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", bytes.r, bytes.g, bytes.b, text);
}

}  // namespace Quorvel::UIExtensions
