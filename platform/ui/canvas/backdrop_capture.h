// While it lives, the cameras show all of the interface that lies behind one object and nothing else of it. A window
// that blurs the screen inside it gets the windows below it into the picture, and neither itself nor those above:
//
//     const BackdropCapture capture(blurImage.Object());
//     RenderCameras(target);
//
// The overlay canvases are lent to the cameras that see their layer, which should be the last camera alone.
#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace Platform {

class Canvas;

class BackdropCapture {
public:
    /// The object may be inactive. If it is on no canvas, nothing changes.
    explicit BackdropCapture(const SceneObject& front);
    BackdropCapture(const BackdropCapture&) = delete;
    BackdropCapture& operator=(const BackdropCapture&) = delete;
    ~BackdropCapture();

private:
    struct Saved {
        Handle<Canvas> canvas;
        DrawPass pass;
        int sortingOrder;
    };

    std::vector<Saved> _saved;
};

}  // namespace Platform
