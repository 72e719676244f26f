/*
 * Sizes canvases to the screen, converts between pixels and interface units, and walks the object
 * tree for drawing and for hit tests. Both walks go parent before child and skip inactive children
 * and nested canvases, which are registered and handled as canvases of their own. View and scale
 * come from the outermost canvas, so nested ones share its coordinates. Attaching a canvas
 * registers it in the list behind `All` and refits it whenever the screen changes.
 */
#include "platform/ui/canvas/canvas.h"

#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "platform/ui/canvas/canvas_scaler.h"
#include "platform/ui/input/pointer_dispatcher.h"

namespace Platform {
namespace {

/// The oldest first.
struct Canvases {
    std::vector<Handle<Canvas>> all;
};

std::vector<UiComponent*> EnabledComponents(const SceneObject& object) {
    std::vector<UiComponent*> components = object.GetComponents<UiComponent>();
    std::erase_if(components, [](const UiComponent* component) { return !component->IsActiveAndEnabled(); });
    return components;
}

/// Whether a walk over a canvas goes into this child.
bool IsWalked(const SceneObject& child) {
    return child.IsActiveSelf() && !child.GetComponent<Canvas>();
}

// A component that does not admit the ray takes out its object and everything below it, whatever
// the other components say. An object is added before its children, which keeps `hits` ordered
// from lowest to highest.
void CollectHits(SceneObject& object, Vector2 point, std::vector<SceneObject*>& hits) {
    bool isHit = false;
    for (const UiComponent* component : EnabledComponents(object)) {
        if (!component->AdmitsRay(point)) return;
        isHit |= component->IsRaycastTarget() && component->GetRectTransform().ContainsWorldPoint(point);
    }
    if (isHit) hits.push_back(&object);
    for (SceneObject* child : object.Children()) {
        if (IsWalked(*child)) CollectHits(*child, point, hits);
    }
}

void DrawComponents(const SceneObject& object, DrawState& state, Painter& painter) {
    const std::vector<UiComponent*> components = EnabledComponents(object);
    // All components change the state before any of them draws, so a mask or group affects its own
    // object's graphics whatever the component order. The state is a reference, which is how the
    // changes reach the children in `DrawObject`.
    for (UiComponent* component : components) component->ModifyDrawState(state);
    if (state.opacity <= 0) return;

    painter.SetView(state.view);
    painter.SetClip(state.clip);
    painter.SetOpacity(state.opacity);
    for (UiComponent* component : components) RunGuarded([&] { component->Draw(painter); });
    for (Renderer* renderer : object.GetComponents<Renderer>()) {
        if (renderer->Pass() == DrawPass::Embedded && renderer->IsActiveAndEnabled()) renderer->Draw(painter);
    }
}

}  // namespace

Canvas::Canvas(int sortingOrder, DrawPass pass) {
    SetSortingOrder(sortingOrder);
    SetPass(pass);
}

std::vector<Canvas*> Canvas::All(Search search) {
    std::vector<Canvas*> canvases;
    for (const Handle<Canvas>& canvas : Engine::Instance<Canvases>().all) {
        if (canvas && (canvas->IsActiveAndEnabled() || search == Search::IncludeInactive)) canvases.push_back(&*canvas);
    }
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        // Negating z puts the greater z first, thus lower. On a full tie the stable sort keeps the
        // order of attachment.
        return std::tuple(canvas->Pass(), canvas->SortingOrder(), -canvas->Object().Position().z);
    });
    return canvases;
}

const Canvas& Canvas::Root() const {
    const SceneObject* parent = Object().Parent();
    // The search starts at the parent so that this canvas does not find itself.
    const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Root().Object().GetComponent<CanvasScaler>();
    return CanvasScaler::ScaleFactor(scaler ? scaler->MatchWidthOrHeight() : 0);
}

Rect Canvas::View() const {
    const Vector2 size = Vector2(Screen::Size()) / ScaleFactor();
    // The view is centred on the root's position. A screen of 540 x 960 pixels at scale 0.5 shows
    // 1080 x 1920 units, so with the root at the origin `min` is (-540, -960), and pixel (270,
    // 480) converts to (0, 0).
    return Rect::FromSize(Vector2(Root().Object().Position()) - size / 2.0f, size);
}

Vector2 Canvas::ScreenToWorld(Vector2 screenPoint) const {
    return View().min + screenPoint / ScaleFactor();
}

Vector2 Canvas::WorldToScreen(Vector2 worldPoint) const {
    return (worldPoint - View().min) * ScaleFactor();
}

void Canvas::SetCamera(Camera& camera) {
    _camera = camera;
    FitToScreen();
}

void Canvas::FitToScreen() {
    const Rect view = View();
    // A nested canvas keeps its own size, but its camera still follows the root's view.
    if (&Root() == this) GetRectTransform().SetSize(view.Size());
    if (_camera) {
        // The orthographic size is half the height of the view. The camera's z is kept, as the
        // canvas only decides x and y.
        _camera->SetOrthographicSize(view.Height() / 2);
        _camera->Object().SetPosition({view.Center(), _camera->Object().Position().z});
    }
}

void Canvas::Raycast(Vector2 screenPoint, std::vector<SceneObject*>& hits) const {
    const Vector2 point = ScreenToWorld(screenPoint);
    if (View().Contains(point)) CollectHits(Object(), point, hits);
}

void Canvas::Draw(Painter& painter) {
    DrawObject(Object(), {.view = View(), .pixelsPerUnit = ScaleFactor()}, painter);
}

void Canvas::OnAttached() {
    Renderer::OnAttached();
    if (&Root() != this && !Object().GetComponent<RectTransform>()) GetRectTransform().Stretch();
    FitToScreen();
    Screen::Changed().Subscribe(this, &Canvas::FitToScreen);

    auto& canvases = Engine::Instance<Canvases>().all;
    // Handles whose canvas is gone are dropped here, so the list does not grow as canvases come
    // and go. Until then `All` skips them.
    std::erase_if(canvases, std::logical_not{});
    canvases.emplace_back(this);
    Engine::Instance<PointerDispatcher>();
}

// `state` is a copy for each object: what its components change holds for its children and not for
// its siblings. False travels up through all callers, so nothing later in the hierarchy is drawn
// either.
bool Canvas::DrawObject(SceneObject& object, DrawState state, Painter& painter) const {
    if (&object == _drawsUpTo) return false;
    DrawComponents(object, state, painter);

    for (int index = 0; index < object.ChildCount(); ++index) {
        SceneObject& child = object.Child(index);
        if (state.opacity > 0 && IsWalked(child)) {
            if (!DrawObject(child, state, painter)) return false;
        } else if (_drawsUpTo && _drawsUpTo->IsWithin(child)) {
            return false;
        }
    }
    return true;
}

}  // namespace Platform
