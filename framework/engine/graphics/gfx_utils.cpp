#include "framework/engine/graphics/gfx_utils.h"

#include "platform/device/screen.h"

namespace Quorvel::GfxUtils {

float CurrentAspectRatio() {
    const Vector2 size = Screen::Size();
    return std::max(size.x, size.y) / std::min(size.x, size.y);
}

float AspectRatioK(AspectRatio a, AspectRatio b) {
    const auto valueOf = [](AspectRatio aspect) { return AspectValue.at(static_cast<size_t>(aspect)); };
    return InverseLerp(valueOf(a), valueOf(b), CurrentAspectRatio());
}

}  // namespace Quorvel::GfxUtils
