/*
 * Narrows the clip for drawing and refuses rays outside the same world rectangle, so what is cut
 * away cannot be hit either.
 */
#include "platform/ui/canvas/rect_mask.h"

namespace Platform {

void RectMask::ModifyDrawState(DrawState& state) {
    const Rect own = GetRectTransform().WorldBounds();
    const Rect outer = state.clip.value_or(own);
    // Clamping both corners intersects the two, so nested masks can only narrow. Without overlap
    // the result is empty: 0 to 10 within 20 to 30 gives 20 to 20.
    state.clip = {glm::clamp(own.min, outer.min, outer.max), glm::clamp(own.max, outer.min, outer.max)};
}

bool RectMask::AdmitsRay(Vector2 point) const {
    return GetRectTransform().WorldBounds().Contains(point);
}

}  // namespace Platform
