/*
 * Keeps each rectangle in step with its parent's. Setters change an anchor, pivot or size delta
 * and call Refresh, which places the object, works out the rectangle and, if that changed, passes
 * the change down to the children and then to the components. The parent's rectangle is cached, so
 * positions are read against the one last followed.
 */
#include "platform/ui/rect_transform.h"

#include "platform/render/mesh.h"
#include "platform/ui/layout/layout_controller.h"

namespace Platform {

RectTransform& RectTransform::Of(SceneObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    return rect ? *rect : object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Create(SceneObject& parent, std::string name, Vector2 size, Vector2 position,
                                     Vector2 anchor) {
    RectTransform& rect = Of(parent.CreateChild(std::move(name)));
    rect._anchorMin = rect._anchorMax = anchor;
    rect._sizeDelta = size;
    rect.Refresh(position);
    return rect;
}

RectTransform& RectTransform::CreateStretched(SceneObject& parent, std::string name, Padding padding) {
    RectTransform& rect = Of(parent.CreateChild(std::move(name)));
    rect.Stretch(padding);
    return rect;
}

Vector2 RectTransform::AnchoredPosition() const {
    return Vector2(Object().LocalPosition()) - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector2 local = AnchorPoint() + position;
    Object().SetLocalPosition(local.x, local.y);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Read before the anchors change, since the anchored position is measured from them.
    const Vector2 position = AnchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    Refresh(position);
}

void RectTransform::SetPivot(Vector2 pivot) {
    const Vector2 position = AnchoredPosition();
    _pivot = pivot;
    Refresh(position);
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    // An unchanged delta ends here, so layouts may set the same size every frame at little cost.
    if (std::exchange(_sizeDelta, delta) != delta) Refresh(AnchoredPosition());
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - AnchorSpan());
}

void RectTransform::SetSize(Axis axis, float size) {
    Vector2 delta = _sizeDelta;
    delta[axis] = size - AnchorSpan()[axis];
    SetSizeDelta(delta);
}

void RectTransform::Stretch(Padding padding) {
    _anchorMin = Anchors::BottomLeft;
    _anchorMax = Anchors::TopRight;
    _sizeDelta = -padding.Total();
    // In a parent 400 wide, paddings of 10 left and 30 right give a delta of -40 and, with a
    // middle pivot, a position of 10 - 20 = -10. The edges then lie at -190 and 170 of -200 to
    // 200.
    Refresh(Vector2(padding.left, padding.bottom) + _sizeDelta * _pivot);
}

RectTransform::Corners RectTransform::LocalCorners() const {
    return {{{_rect.min, 0}, {_rect.min.x, _rect.max.y, 0}, {_rect.max, 0}, {_rect.max.x, _rect.min.y, 0}}};
}

RectTransform::Corners RectTransform::WorldCorners() const {
    Corners corners = LocalCorners();
    for (Vector3& corner : corners) corner = Object().TransformPoint(corner);
    return corners;
}

Rect RectTransform::WorldBounds() const {
    return BoundsOf(MakeQuad(_rect, {}, {}), Object().LocalToWorld());
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    // Under rotation the upright bounds are larger than the rectangle, so a point inside them is
    // tested again in local space.
    return WorldBounds().Contains(point) && _rect.Contains(InverseTransformPoint(Object().LocalToWorld(), point));
}

void RectTransform::RebuildLayout() {
    for (LayoutController* controller : Object().GetComponents<LayoutController>()) {
        if (controller->IsEnabled()) controller->Rebuild();
    }
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    const auto* rect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->_rect : Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
    return _parentRect.min + _parentRect.Size() * _anchorMin + AnchorSpan() * _pivot;
}

Vector2 RectTransform::AnchorSpan() const {
    return _parentRect.Size() * (_anchorMax - _anchorMin);
}

void RectTransform::FollowParent(Keep keep) {
    // Must be read before the cached parent rectangle is replaced. LocalPlacement keeps this
    // offset from the anchors; otherwise the local position stays and the offset is worked out
    // anew.
    const Vector2 formerPosition = AnchoredPosition();
    _parentRect = ParentRect();
    Refresh(keep == Keep::LocalPlacement ? formerPosition : AnchoredPosition());
}

void RectTransform::Refresh(Vector2 anchoredPosition) {
    // Comes before the early return, because the place can change while the rectangle, which is
    // relative to the pivot, does not.
    SetAnchoredPosition(anchoredPosition);
    // A parent narrower than the padding would give a negative size: a span of 30 with a delta of
    // -40 becomes 0.
    const Vector2 size = glm::max(AnchorSpan() + _sizeDelta, 0.0f);
    const Rect rect = Rect::FromSize(-size * _pivot, size);
    if (std::exchange(_rect, rect) == rect) return;

    // Children go first, so a component that hears of the change finds them already up to date.
    for (const SceneObject* child : Object().Children()) {
        if (auto* childRect = child->GetComponent<RectTransform>()) childRect->FollowParent(Keep::LocalPlacement);
    }
    for (UiComponent* component : Object().GetComponents<UiComponent>()) component->OnRectChanged();
}

}  // namespace Platform
