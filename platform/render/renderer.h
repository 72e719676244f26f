// The base of the components that draw. One that is disabled, or whose object is inactive, is not drawn.
//
// A pass draws its renderers by sorting order, lowest first; within one order the greatest z first, and then in the
// order of their creation.
#pragma once

#include <memory>

#include "platform/render/painter.h"
#include "platform/scene/component.h"

namespace Platform {

enum class DrawPass {
    /// By each camera that sees the object's layer.
    Cameras,
    /// Once, over the cameras' picture, which therefore never holds it.
    Overlay,
    /// Only when another renderer calls `Draw`, as a canvas does for what stands among its graphics.
    Embedded,
};

class Renderer : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    DrawPass Pass() const { return _pass; }
    void SetPass(DrawPass pass) { _pass = pass; }

    /// Null is the default material.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// The first call replaces the shared material by a copy that only this renderer uses.
    Material& OwnMaterial();

    /// In the world, along its axes. Only the object's position for a renderer that does not know its extent.
    virtual Rect Bounds() const;

    /// Called only when there is a window, and any number of times in a frame: it must not change the scene.
    virtual void Draw(Painter& painter) = 0;

protected:
    /// Enlists the renderer, so an override must call it.
    void OnAttached() override;

private:
    int _sortingOrder = 0;
    DrawPass _pass = DrawPass::Cameras;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
};

}  // namespace Platform
