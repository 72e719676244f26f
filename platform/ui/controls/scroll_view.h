// A window onto content that is larger than it, moved by dragging and by the wheel. A fling glides on, in unscaled
// time. The content never leaves a gap, and when it is too small it rests at the top left.
#pragma once

#include "platform/ui/input/pointer_receivers.h"
#include "platform/ui/ui_component.h"

namespace Platform {

class ScrollView : public UiComponent, public IDragReceiver, public IWheelReceiver {
public:
    struct References {
        /// Its parent is the viewport, which is given a `RectMask`: this object, or one below it.
        RectTransform& content;
        bool horizontal = false;
        bool vertical = true;
    };

    explicit ScrollView(References references) : _references(references) {}

    RectTransform& Content() const { return _references.content; }
    RectTransform& Viewport() const;
    bool Scrolls(Axis axis) const { return axis == Horizontal ? _references.horizontal : _references.vertical; }

    /// 0 shows the content's left or bottom end and 1 the other. It is outside that range while the content has been
    /// put out of bounds, which the end of the frame mends. Content that fits is at 0 across and at 1 upward.
    float NormalizedPosition(Axis axis) const;
    /// Stops a glide.
    void SetNormalizedPosition(Axis axis, float position);

    bool IsRaycastTarget() const override { return true; }

protected:
    void OnAttached() override;
    /// An override must call these.
    void OnDisable() override;
    void LateUpdate() override;

    /// How far the content has gone from its left or top end, in units.
    float Offset(Axis axis) const;
    void SetOffset(Axis axis, float offset);
    /// How much of the content does not fit.
    float Range(Axis axis) const;

private:
    void OnBeginDrag(const PointerData& start) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag() override { _dragging = false; }
    void OnWheel(Vector2 notches) override;

    /// As far as the bounds allow.
    void MoveContent(Vector2 distance);

    References _references;
    bool _dragging = false;
    /// In the viewport's space.
    Vector2 _pointer{0, 0};
    Vector2 _draggedThisFrame{0, 0};
    /// Units a second.
    Vector2 _velocity{0, 0};
};

}  // namespace Platform
