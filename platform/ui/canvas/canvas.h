// The root of an interface: it covers the screen, and draws the objects below it in hierarchy order. Its origin is the
// screen's middle, and a canvas unit is a unit of the interface world.
//
// In the pass `Overlay`, the default, it lies over the cameras' picture: that is for windows. In the pass `Cameras` it
// fills the view of each camera that sees its layer, wherever that looks: that is for what belongs to the scene, such
// as its sky. A renderer below it whose pass is `Embedded`, such as particles, is drawn in its place among the
// graphics. A canvas below another keeps its own rectangle, and is drawn on its own, by its own pass and sorting order.
#pragma once

#include <vector>

#include "platform/render/renderer.h"
#include "platform/ui/ui_component.h"

namespace Platform {

class Camera;

class Canvas final : public Renderer {
public:
    explicit Canvas(int sortingOrder = 0, DrawPass pass = DrawPass::Overlay);

    /// The lowest first: by pass, and within a pass as renderers are drawn.
    static std::vector<Canvas*> All(Search search = Search::ActiveOnly);

    RectTransform& GetRectTransform() const { return RectTransform::Of(Object()); }
    /// The outermost canvas, which may be this one.
    const Canvas& Root() const;

    /// Pixels to a unit, as the root's `CanvasScaler` has it. Without one the canvas is 1080 units wide.
    float ScaleFactor() const;
    /// The part of the interface world that the screen shows.
    Rect View() const;
    Vector2 ScreenToWorld(Vector2 screenPoint) const;
    Vector2 WorldToScreen(Vector2 worldPoint) const;

    /// Keeps the camera's view equal to the canvas's, so that it converts between the screen and the interface world.
    void SetCamera(Camera& camera);
    /// Takes the size that the screen and the scaler call for. It is called whenever one of them changes.
    void FitToScreen();

    /// Adds the objects that a ray through the screen point hits, the lowest first.
    void Raycast(Vector2 screenPoint, std::vector<SceneObject*>& hits) const;
    void Draw(Painter& painter) override;

private:
    friend class BackdropCapture;

    void OnAttached() override;
    void OnParentChanged(Keep) override { FitToScreen(); }

    /// Answers whether drawing goes on after this object.
    bool DrawObject(SceneObject& object, DrawState state, Painter& painter) const;

    Handle<Camera> _camera;
    /// During a `BackdropCapture`, the object at which drawing stops.
    const SceneObject* _drawsUpTo = nullptr;
};

}  // namespace Platform
