/*
 * Gives free functions for drawing outside the normal frame, and passes the work on to the current
 * engine's `Gpu` and `Stage`. Functions that go straight to the `Gpu` look it up on each call and
 * do without it when there is none.
 */
#include "platform/render/graphics.h"

#include "platform/device/window.h"
#include "platform/render/gl/gpu.h"
#include "platform/render/material.h"
#include "platform/render/stage.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"

namespace Platform::Graphics {

void Attach(const Window& window) {
    Engine::Current().Install(std::make_unique<Gpu>(window));
    // The stage clears the window every frame, also before there is a camera.
    Engine::Instance<Stage>();
}

bool IsAvailable() {
    return Gpu::Find() != nullptr;
}

void Clear(RenderTexture& target, Color color) {
    if (Gpu* gpu = Gpu::Find()) gpu->Clear(Surface::Of(target), color);
}

void Blit(const Texture& source, RenderTexture& target, const Material* material, int pass) {
    // GL leaves the result undefined when a texture is read while it is being drawn into.
    if (&source == &target) throw ArgumentError("A texture cannot be drawn into itself.");
    // Without a material there is just pass 0. With one, a shader of two passes accepts 0 and 1.
    if (pass < 0 || pass >= (material ? std::ssize(material->GetShader()->passes) : 1)) {
        throw IndexError(fmt::format("The shader has no pass {}.", pass));
    }
    Engine::Instance<Stage>().Cover(
        Surface::Of(target), {.texture = &source, .material = material, .pass = pass, .blend = BlendMode::Replace});
}

Image Screenshot() {
    // The frame goes into a temporary target of the game's size, so the window's own picture is
    // not drawn over.
    RenderTexture picture(Screen::Size());
    Engine::Instance<Stage>().DrawFrame(Surface::Of(picture));
    return picture.ReadPixels();
}

Image ReadWindow() {
    Gpu* gpu = Gpu::Find();
    Image picture = gpu ? gpu->ReadWindow() : Image(Screen::WindowSize());
    picture.MakeOpaque();
    return picture;
}

int DrawCalls() {
    return Engine::Instance<Stage>().DrawCalls();
}

void Finish() {
    if (Gpu* gpu = Gpu::Find()) gpu->Finish();
}

}  // namespace Platform::Graphics
