/*
 * Turns the enlisted cameras and renderers into draw calls, once a frame or for a single camera on
 * request. `Paint` filters and sorts the renderers of a pass and fills a draw list, which the GPU
 * then draws to a surface. A camera with an image effect draws into a temporary texture first, and
 * `Cover` puts that on the real surface through the effect's material. `_list` and `_queue` are
 * reused throughout, so a list must be drawn before the next one is begun.
 */
#include "platform/render/stage.h"

#include <algorithm>

#include "platform/render/debug_lines.h"
#include "platform/render/gl/gpu.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

namespace Platform {
namespace {

/// Sweeps out the dead whenever the list would have to grow.
template <class T>
void Enlist(std::vector<Handle<T>>& list, T& component) {
    // Erasing keeps the order of the living, which the stable sorts below rely on to settle ties
    // by creation.
    if (list.size() == list.capacity()) std::erase(list, Handle<T>());
    list.emplace_back(component);
}

// Null, when the effect is absent, disabled or prepares no material, makes the camera draw
// straight to its surface. An effect must also be a `Component`, or the cast throws.
const Material* EffectOf(const Camera& camera) {
    auto* effect = camera.Object().GetComponent<IImageEffect>();
    return effect && dynamic_cast<Component&>(*effect).IsEnabled() ? effect->PrepareEffect() : nullptr;
}

}  // namespace

Stage::Stage() : _everyFrame(Engine::Current().On(FramePhase::Draw, [this] { DrawFrame(Surface::OfScreen()); })) {}

void Stage::Add(Camera& camera) {
    Enlist(_cameras, camera);
}

void Stage::Add(Renderer& renderer) {
    Enlist(_renderers, renderer);
}

std::vector<Camera*> Stage::ActiveCameras() const {
    std::vector<Camera*> active;
    for (const Handle<Camera>& camera : _cameras) {
        if (camera && camera->IsActiveAndEnabled()) active.push_back(camera.Get());
    }
    // Lowest depth first, so a deeper number draws over the earlier ones.
    std::ranges::stable_sort(active, {}, &Camera::Depth);
    return active;
}

void Stage::DrawFrame(const Surface& surface) {
    Gpu* gpu = Gpu::Find();
    if (!gpu) return;
    const int64_t callsBefore = gpu->DrawCalls();

    // For the window this clears the bars round the game's area too.
    gpu->Clear(surface.texture ? surface : Surface::OfWindow(), Color::Black());
    // The overlays come first, so that the cameras need not draw what a window over the whole surface hides.
    Paint(_overlays, DrawPass::Overlay, Camera::AllLayers, surface.size, Matrix(1));
    const std::vector<Camera*> cameras = ActiveCameras();
    // Forgets the kept pictures of cameras that are no longer active. The keys are only compared,
    // never followed, so a camera may already be gone.
    std::erase_if(_stillLayers,
                  [&](const auto& entry) { return std::ranges::find(cameras, entry.first) == cameras.end(); });
    for (const Camera* camera : cameras) {
        // A camera with its own target still draws, since the overlays hide only the main surface.
        if (_overlays.HidesTarget() && !camera->Target()) continue;
        RunGuarded([&] { DrawCamera(*camera, camera->Target() ? Surface::Of(*camera->Target()) : surface); });
    }
    gpu->Draw(_overlays, surface);

    // The GPU's counter runs on, so the frame's share is the difference.
    _drawCalls = static_cast<int>(gpu->DrawCalls() - callsBefore);
}

void Stage::DrawCamera(const Camera& camera, const Surface& surface) {
    Gpu* gpu = Gpu::Find();
    if (!gpu) return;

    const Material* effect = EffectOf(camera);
    if (!effect) {
        DrawView(camera, surface);
        return;
    }
    // Holding the pointer keeps the pool from handing the texture out again before `Cover` has
    // drawn it. It may hold an old picture, hence the clear.
    const RenderTexturePtr picture = RenderTexture::Temporary(surface.size);
    gpu->Clear(Surface::Of(*picture), Color::Clear());
    DrawView(camera, Surface::Of(*picture));
    // Without a background the picture stays clear where nothing was drawn, and blending lets what
    // is behind show through.
    Cover(surface, {.texture = picture.get(),
                    .material = effect,
                    .blend = camera.Background() ? BlendMode::Replace : BlendMode::Alpha});
}

void Stage::Cover(const Surface& surface, const DrawStyle& style) {
    Gpu* gpu = Gpu::Find();
    if (!gpu) return;
    _list.Reset(surface.size);
    _list.Add(style, MakeQuad({{0, 0}, surface.size}, WholeTexture, Color32::White()), QuadIndices);
    gpu->Draw(_list, surface);
}

void Stage::DrawView(const Camera& camera, const Surface& surface) {
    Gpu& gpu = Engine::Instance<Gpu>();
    if (const auto background = camera.Background()) gpu.Clear(surface, *background);

    const Matrix worldToPixels = camera.WorldToPixels(surface.size);
    Paint(_list, DrawPass::Cameras, camera.CullingMask(), surface.size, worldToPixels);
    if (const auto* lines = Engine::FindInstance<DebugLines>()) {
        Painter painter(_list, surface.size, worldToPixels);
        lines->Draw(painter);
    }
    // What is drawn into a texture is drawn once, so only the screen's layers are worth keeping.
    if (surface.texture) {
        gpu.Draw(_list, surface);
    } else {
        _stillLayers[&camera].Draw(gpu, _list, surface);
    }
}

void Stage::Paint(DrawList& list, DrawPass pass, uint32_t layers, Vector2Int size, const Matrix& worldToPixels) {
    // Since the queue is a shared member, a renderer's `Draw` must not lead back here while it is
    // being walked.
    _queue.clear();
    for (const Handle<Renderer>& handle : _renderers) {
        Renderer* renderer = handle.Get();
        if (!renderer || !renderer->IsActiveAndEnabled() || renderer->Pass() != pass) continue;
        const SceneObject& object = renderer->Object();
        if (layers & LayerBit(object.Layer()))
            _queue.push_back({renderer->SortingOrder(), object.Position().z, renderer});
    }
    // Negating z puts the greatest first: within one order, z 5 and z 1 sort as -5 and -1, so z 5
    // is drawn first and z 1 over it.
    std::ranges::stable_sort(_queue, {}, [](const Queued& queued) { return std::pair(queued.order, -queued.z); });

    list.Reset(size);
    for (const Queued& queued : _queue) {
        Painter painter(list, size, worldToPixels);
        RunGuarded([&] { queued.renderer->Draw(painter); });
    }
}

}  // namespace Platform
