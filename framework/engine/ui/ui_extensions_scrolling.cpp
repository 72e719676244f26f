/*
 * Scrolls a view along its single axis until a given world rectangle shows. The public functions
 * measure the view and describe what should be visible; one internal function then rebuilds the
 * layouts, has a target coordinate worked out, shifts the content and clamps the result.
 */
#include <optional>

#include "framework/engine/ui/ui_extensions.h"
#include "platform/runtime/errors.h"
#include "platform/ui/controls/scroll_view.h"

namespace Quorvel::UIExtensions {
namespace {

/// World rectangles.
struct ScrollRects {
    Rect view;
    Rect content;
    Rect child;
};

bool NeedsScroll(const ScrollView& scroll, Axis axis) {
    // Content exactly as long as the viewport needs no scrolling.
    return scroll.Viewport().Size()[axis] < scroll.Content().Size()[axis];
}

/// The world coordinate that is to come to the view's right or top edge; none when the content stays where it is.
std::optional<float> FindTarget(const ScrollRects& rects, Axis axis, bool alwaysToTop) {
    const auto& [view, content, child] = rects;
    if (!alwaysToTop && child.min[axis] >= view.min[axis] && child.max[axis] <= view.max[axis]) return std::nullopt;

    // Orders points in reading direction: rightwards, or downwards, where y falls.
    const auto isNoFurtherThan = [axis](Vector2 a, Vector2 b) { return axis == Horizontal ? a.x <= b.x : a.y >= b.y; };
    const float viewLength = view.Size()[axis];
    if (isNoFurtherThan(child.min, view.min)) {
        // The minimum of `content.min + viewLength` keeps the content's lower end from rising
        // above the view's. With content from 0 to 500, a view length of 100 and a child from 20
        // to 50, the target is 100, not 50.
        return alwaysToTop ? std::max(child.max[axis], content.min[axis] + viewLength) : child.min[axis] + viewLength;
    }
    // Vertically, a child that sticks out at both ends gives no target, so nothing moves.
    return isNoFurtherThan(view.max, child.max) ? std::optional(child.max[axis]) : std::nullopt;
}

void ScrollToViewInternal(ScrollView& scroll, Rect view, Rect child, bool alwaysToTop) {
    // Must come before the content is measured, or its rectangle could be out of date.
    RecursiveUpdateLayout(scroll.Object());
    if (scroll.Scrolls(Horizontal) && scroll.Scrolls(Vertical)) {
        throw StateError("Implement when elements of this type will appear");
    }
    const Axis axis = scroll.Scrolls(Horizontal) ? Horizontal : Vertical;
    if (!scroll.Scrolls(axis)) return;

    const auto target = FindTarget({view, GetWorldRect(scroll.Content()), child}, axis, alwaysToTop);
    if (!target) return;

    SceneObject& content = scroll.Content().Object();
    Vector3 position = content.Position();
    // Horizontally, with the view from 0 to 100 and a child from 120 to 150, the target is 150,
    // the shift is -50, and the child ends at 70 to 100.
    position[axis] += GetWorldRect(scroll.Viewport()).max[axis] - *target;
    content.SetPosition(position);
    // Pulls the content back to its limits if the shift went beyond them.
    scroll.SetNormalizedPosition(axis, Clamp01(scroll.NormalizedPosition(axis)));
}

}  // namespace

bool NeedVerticalScroll(const ScrollView& scroll) {
    return NeedsScroll(scroll, Vertical);
}

bool NeedHorizontalScroll(const ScrollView& scroll) {
    return NeedsScroll(scroll, Horizontal);
}

void ScrollToView(ScrollView* scroll, ConstObjectRef child, bool alwaysToTop) {
    if (scroll && child) ScrollToView(*scroll, GetWorldRect(GetRectTransform(child)), alwaysToTop);
}

void ScrollToView(ScrollView& scroll, Rect childWorldRect, bool alwaysToTop) {
    ScrollToViewInternal(scroll, GetWorldRect(scroll.GetRectTransform()), childWorldRect, alwaysToTop);
}

void ScrollToCenter(ScrollView& scroll, Rect childWorldRect) {
    const Rect view = GetWorldRect(scroll.GetRectTransform());
    const Axis axis = scroll.Scrolls(Horizontal) ? Horizontal : Vertical;

    // Stands in for the child with a rectangle as long as the view. For a view from 0 to 100 and a
    // child from 150 to 170 it spans 110 to 210; bringing that into view shifts by -110 and puts
    // the child at 40 to 60.
    Rect centred = childWorldRect;
    centred.min[axis] = childWorldRect.Center()[axis] - view.Size()[axis] / 2;
    centred.max[axis] = centred.min[axis] + view.Size()[axis];
    ScrollToViewInternal(scroll, view, centred, false);
}

}  // namespace Quorvel::UIExtensions
