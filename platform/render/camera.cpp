/*
 * Converts points between the world, target pixels and viewport fractions, and leaves drawing to
 * the shared `Stage`, with which each camera registers when it is attached. The point conversions
 * build on `WorldToPixels` at the current `PixelSize`, so a change of target changes their results
 * too.
 */
#include "platform/render/camera.h"

#include "platform/device/screen.h"
#include "platform/render/render_texture.h"
#include "platform/render/stage.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

namespace Platform {

std::vector<Camera*> Camera::All() {
    return Engine::Instance<Stage>().ActiveCameras();
}

void Camera::Render() {
    Engine::Instance<Stage>().DrawCamera(*this, _target ? Surface::Of(*_target) : Surface::OfScreen());
}

void Camera::RenderInto(RenderTexture& target) {
    Engine::Instance<Stage>().DrawCamera(*this, Surface::Of(target));
}

Vector2Int Camera::PixelSize() const {
    return _target ? _target->Size() : Screen::Size();
}

// The size is turned into floats first: as whole numbers, 800 by 600 would give 1.
float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

// The right-hand matrix applies first and puts the camera at the origin; the left one turns the
// world against the camera, scales it and moves it to the target's middle. At 800 by 600 with an
// orthographic size of 5, a unit is 300 / 5 = 60 pixels, so a point one unit right of an unturned
// camera lands at (460, 300).
Matrix Camera::WorldToPixels(Vector2Int targetSize) const {
    const Vector2 middle = Vector2(targetSize) / 2.0f;
    return MakeMatrix(middle, -Object().Rotation(), Vector2(middle.y / _orthographicSize)) *
           MakeMatrix(-Vector2(Object().Position()), 0, {1, 1});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return {TransformPoint(WorldToPixels(PixelSize()), Vector2(world)), world.z - Object().Position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return {InverseTransformPoint(WorldToPixels(PixelSize()), Vector2(screen)), screen.z + Object().Position().z};
}

// Dividing z by 1 keeps it a distance while x and y become fractions.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return WorldToScreenPoint(world) / Vector3(PixelSize(), 1);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(viewport * Vector3(PixelSize(), 1));
}

void Camera::OnAttached() {
    Engine::Instance<Stage>().Add(*this);
}

}  // namespace Platform
