// The rectangle of an interface element, tied to that of its parent by anchors. Units are canvas units, with y up.
//
// The object's local position is the pivot's place, and stays the truth: moving the object changes the anchored
// position. The anchors are fractions of the parent's rectangle, and the size is their span plus the size delta.
#pragma once

#include <array>
#include <string>

#include "platform/scene/scene_object.h"

namespace Platform {

/// Points of a rectangle, for anchors, pivots and alignments.
namespace Anchors {

inline constexpr Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vector2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vector2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

}  // namespace Anchors

/// Its value is the index into a vector.
enum Axis { Horizontal = 0, Vertical = 1 };

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Padding All(float width) { return {width, width, width, width}; }

    Rect Inside(Rect outer) const { return {outer.min + Vector2(left, bottom), outer.max - Vector2(right, top)}; }
    Vector2 Total() const { return {left + right, top + bottom}; }
};

/// A new one is 100 units square, with anchors and pivot in the middle. A parent without one counts as a point.
class RectTransform final : public Component {
public:
    /// Lower left, upper left, upper right, lower right.
    using Corners = std::array<Vector3, 4>;

    /// The object's own, which is added if it has none.
    static RectTransform& Of(SceneObject& object);
    /// A new last child, whose middle is at `position` from that anchor of the parent.
    static RectTransform& Create(SceneObject& parent, std::string name, Vector2 size, Vector2 position = {},
                                 Vector2 anchor = Anchors::Center);
    /// A new last child that fills the parent.
    static RectTransform& CreateStretched(SceneObject& parent, std::string name, Padding padding = {});

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // These keep the anchored position.

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchor(Vector2 point) { SetAnchors(point, point); }

    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);

    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta);
    Vector2 Size() const { return _rect.Size(); }
    /// Whatever the anchors.
    void SetSize(Vector2 size);
    void SetSize(Axis axis, float size);

    /// Fills the parent from now on.
    void Stretch(Padding padding = {});

    /// Around the pivot.
    Rect LocalRect() const { return _rect; }
    Corners LocalCorners() const;
    Corners WorldCorners() const;
    /// The least upright rectangle round the world corners.
    Rect WorldBounds() const;
    /// Never at zero scale.
    bool ContainsWorldPoint(Vector2 point) const;

    /// Runs this object's layout now, and not at the end of the frame. The object may be inactive.
    void RebuildLayout();

private:
    void OnAttached() override { FollowParent(Keep::WorldPlacement); }
    void OnParentChanged(Keep keep) override { FollowParent(keep); }

    Rect ParentRect() const;
    Vector2 AnchorPoint() const;
    Vector2 AnchorSpan() const;
    void FollowParent(Keep keep);
    void Refresh(Vector2 anchoredPosition);

    Vector2 _anchorMin = Anchors::Center;
    Vector2 _anchorMax = Anchors::Center;
    Vector2 _pivot = Anchors::Center;
    Vector2 _sizeDelta{100, 100};
    /// The parent's rectangle when this one was last worked out.
    Rect _parentRect;
    Rect _rect;
};

}  // namespace Platform
