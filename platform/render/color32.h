// A colour of four bytes, as pixels and vertices hold it. Like `Color`, it is not premultiplied.
#pragma once

#include <cstdint>

#include "platform/runtime/math.h"

namespace Platform {

struct Color32 {
    static constexpr uint8_t Opaque = 255;

    uint8_t r = 0, g = 0, b = 0, a = Opaque;

    static constexpr Color32 White() { return {255, 255, 255, 255}; }
    static constexpr Color32 Clear() { return {0, 0, 0, 0}; }

    bool operator==(const Color32&) const = default;
};

/// Clamps each channel and takes the nearest byte, halves going to the even one. NaN gives 0.
Color32 ToColor32(Color color);
Color ToColor(Color32 color);

}  // namespace Platform
