/*
 * Moves a content rectangle within its parent, the viewport. Everything is expressed as an offset
 * per axis, 0 at the left or top and `Range` at the far end, which is read from the content's
 * position and not stored. Drags and the wheel move the content at once, while `LateUpdate`
 * measures the drag speed and lets it glide on afterwards. These moves pass through `MoveContent`,
 * which keeps to the axes that scroll and to the range.
 */
#include "platform/ui/controls/scroll_view.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/time.h"
#include "platform/ui/canvas/rect_mask.h"

namespace Platform {
namespace {

constexpr float UnitsPerNotch = 120;
/// The share of a glide's speed that is left after a second.
constexpr float GlideDecay = 0.05f;
/// Units a second, below which a glide ends.
constexpr float SlowestGlide = 10;
/// How long the speed of a fling takes to follow the pointer's.
constexpr float FlingSmoothingSeconds = 0.06f;

/// The way in which the content moves as its offset grows.
constexpr Vector2 Forward{-1, 1};

}  // namespace

RectTransform& ScrollView::Viewport() const {
    SceneObject* parent = Content().Object().Parent();
    if (!parent) throw StateError("The content of a scroll view has no parent.");
    return RectTransform::Of(*parent);
}

float ScrollView::NormalizedPosition(Axis axis) const {
    // Content that fits has no range to divide by and counts as being at the start. With a range
    // of 400, an offset of 100 gives 0.25 horizontally and 0.75 vertically, where 1 is the top.
    const float fromStart = Range(axis) > 0 ? Offset(axis) / Range(axis) : 0;
    return axis == Horizontal ? fromStart : 1 - fromStart;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    // A glide still under way would carry the content off the position just set.
    _velocity[axis] = 0;
    SetOffset(axis, (axis == Horizontal ? position : 1 - position) * Range(axis));
}

void ScrollView::OnAttached() {
    UiComponent::OnAttached();
    SceneObject& viewport = Viewport().Object();
    if (!viewport.GetComponent<RectMask>()) viewport.AddComponent<RectMask>();
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = _draggedThisFrame = {0, 0};
}

void ScrollView::LateUpdate() {
    // The layout must be current before the range is used below.
    Content().RebuildLayout();

    const float seconds = Time::UnscaledDelta();
    const Vector2 dragged = std::exchange(_draggedThisFrame, {0, 0});
    if (!_dragging) {
        // The power makes the decay independent of the frame rate: after half a second about 22%
        // of the speed is left, in however many frames.
        _velocity *= glm::length(_velocity) < SlowestGlide ? 0 : std::pow(GlideDecay, seconds);
    } else if (seconds > 0) {
        // Smoothing over several frames keeps one uneven frame from deciding the fling. A frame of
        // 0.03 seconds takes the velocity halfway to the pointer's speed.
        _velocity = Lerp(_velocity, dragged / seconds, seconds / FlingSmoothingSeconds);
    }
    // `OnDrag` has already moved the content. The zero move still matters, as it clamps the offset
    // again if the content or viewport changed size.
    MoveContent(_dragging ? Vector2(0) : _velocity * seconds);
}

float ScrollView::Offset(Axis axis) const {
    const auto topLeft = [](Rect rect) { return Vector2(rect.min.x, rect.max.y); };
    const Vector2 corner = Vector2(Content().Object().LocalPosition()) + topLeft(Content().LocalRect());
    // Content whose top lies 30 above the viewport's top has a vertical offset of 30; with its
    // left edge 30 to the left, the horizontal offset is 30 as well.
    return ((corner - topLeft(Viewport().LocalRect())) * Forward)[axis];
}

void ScrollView::OnBeginDrag(const PointerData& start) {
    _dragging = true;
    _velocity = {0, 0};
    // Measured in the viewport's space, since the content moves under the pointer.
    _pointer = Viewport().Object().InverseTransformPoint({start.position, 0});
}

void ScrollView::OnDrag(const PointerData& pointer) {
    // After `OnDisable` the rest of a drag is ignored until a new one begins.
    if (!_dragging) return;
    const Vector2 place = Viewport().Object().InverseTransformPoint({pointer.position, 0});
    const Vector2 distance = place - std::exchange(_pointer, place);
    _draggedThisFrame += distance;
    MoveContent(distance);
}

void ScrollView::OnWheel(Vector2 notches) {
    // Most mice have only the upright wheel.
    if (!Scrolls(Vertical)) notches.x -= notches.y;
    _velocity = {0, 0};
    MoveContent(-notches * UnitsPerNotch);
}

float ScrollView::Range(Axis axis) const {
    return std::max(Content().Size()[axis] - Viewport().Size()[axis], 0.0f);
}

void ScrollView::SetOffset(Axis axis, float offset) {
    Vector3 position = Content().Object().LocalPosition();
    // Moving by the difference needs no knowledge of pivots or anchors. `Forward` is 1 or -1, so
    // multiplying by it also undoes it.
    position[axis] += (offset - Offset(axis)) * Forward[axis];
    Content().Object().SetLocalPosition(position);
}

void ScrollView::MoveContent(Vector2 distance) {
    for (const Axis axis : {Horizontal, Vertical}) {
        if (Scrolls(axis)) SetOffset(axis, std::clamp(Offset(axis) + (distance * Forward)[axis], 0.0f, Range(axis)));
    }
}

}  // namespace Platform
