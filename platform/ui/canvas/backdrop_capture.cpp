/*
 * Rearranges the canvases for the length of a scope. The constructor notes every canvas's pass and
 * order, then walks them from lowest to highest: overlays up to the front object's canvas go to
 * the cameras, and those after it become overlays. The destructor puts back what was noted.
 */
#include "platform/ui/canvas/backdrop_capture.h"

#include "platform/ui/canvas/canvas.h"

namespace Platform {
namespace {

/// Lifts a lent canvas over all that the cameras draw of their own.
constexpr int LentSortingOffset = 1'000'000;

}  // namespace

BackdropCapture::BackdropCapture(const SceneObject& front) {
    auto* frontCanvas = front.GetComponentInParent<Canvas>();
    if (!frontCanvas) return;
    frontCanvas->_drawsUpTo = &front;

    bool isAbove = false;
    for (Canvas* canvas : Canvas::All(Search::IncludeInactive)) {
        _saved.push_back({canvas, canvas->Pass(), canvas->SortingOrder()});
        if (isAbove) {
            canvas->SetPass(DrawPass::Overlay);
        } else if (canvas->Pass() == DrawPass::Overlay) {
            canvas->SetPass(DrawPass::Cameras);
            // Adding one offset to all keeps their order among themselves: 3 and 5 become
            // 1,000,003 and 1,000,005.
            canvas->SetSortingOrder(canvas->SortingOrder() + LentSortingOffset);
        }
        // Set after the canvas is handled, so the front canvas itself still counts as below.
        isAbove |= canvas == frontCanvas;
    }
}

BackdropCapture::~BackdropCapture() {
    for (const auto& [handle, pass, sortingOrder] : _saved) {
        // A canvas destroyed in the meantime is passed over.
        if (Canvas* canvas = handle.Get()) {
            canvas->SetPass(pass);
            canvas->SetSortingOrder(sortingOrder);
            canvas->_drawsUpTo = nullptr;
        }
    }
}

}  // namespace Platform
