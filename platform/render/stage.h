// Knows the engine's cameras and renderers, and draws them: the cameras in order, and then the overlays. Other folders
// draw through `Camera` and `Graphics`.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/still_layers.h"
#include "platform/render/surface.h"

namespace Platform {

class Stage {
public:
    Stage();

    void Add(Camera& camera);
    void Add(Renderer& renderer);
    std::vector<Camera*> ActiveCameras() const;

    // Without a window these do nothing.

    void DrawFrame(const Surface& surface);
    void DrawCamera(const Camera& camera, const Surface& surface);
    /// Stretches the style's texture over the surface.
    void Cover(const Surface& surface, const DrawStyle& style);

    /// Those of the last `DrawFrame`.
    int DrawCalls() const { return _drawCalls; }

private:
    struct Queued {
        int order;
        float z;
        Renderer* renderer;
    };

    void DrawView(const Camera& camera, const Surface& surface);
    /// Starts the list with the renderers of a pass.
    void Paint(DrawList& list, DrawPass pass, uint32_t layers, Vector2Int size, const Matrix& worldToPixels);

    /// Both in the order of creation.
    std::vector<Handle<Camera>> _cameras;
    std::vector<Handle<Renderer>> _renderers;
    std::vector<Queued> _queue;
    DrawList _list;
    /// Kept apart from the cameras' list, since it is gathered before they draw.
    DrawList _overlays;
    /// Of the cameras that draw on the screen.
    std::unordered_map<const Camera*, StillLayers> _stillLayers;
    int _drawCalls = 0;
    Connection _everyFrame;
};

}  // namespace Platform
