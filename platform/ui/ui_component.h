// The base of the components that stand on a rectangle of a canvas. The canvas walks its objects depth first, to draw
// and to cast rays, and asks each enabled one through the functions here; what comes later lies on top.
#pragma once

#include <optional>

#include "platform/ui/rect_transform.h"

namespace Platform {

class Painter;

/// What an object hands down to its children while a canvas is drawn.
struct DrawState {
    /// The part of the interface world that fills the screen.
    Rect view;
    std::optional<Rect> clip;
    float opacity = 1;
    /// The canvas's scale factor, which does not follow the view.
    float pixelsPerUnit = 1;
};

class UiComponent : public Component {
public:
    /// The object is given one if it has none.
    RectTransform& GetRectTransform() const;

    /// Changes how this object and all below it are drawn.
    virtual void ModifyDrawState(DrawState& /*state*/) {}
    virtual void Draw(Painter& /*painter*/) {}

    /// Whether a ray that meets the rectangle hits this object.
    virtual bool IsRaycastTarget() const { return false; }
    /// Whether a ray at that point of the world can hit this object or any below it.
    virtual bool AdmitsRay(Vector2 /*point*/) const { return true; }

protected:
    /// An override must call it.
    void OnAttached() override;
    /// The size or the pivot has changed. It is sent whether or not the component has woken.
    virtual void OnRectChanged() {}

private:
    friend class RectTransform;

    RectTransform* _rectTransform = nullptr;
};

}  // namespace Platform
