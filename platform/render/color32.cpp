/*
 * Converts colours between float channels and bytes, with 1.0 matching 255.
 */
#include "platform/render/color32.h"

namespace Platform {
namespace {

constexpr float Full = 255;

// NaN fails the comparison, so it never reaches the cast. A channel of 0.5 gives 127.5, which
// rounds to 128.
uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<uint8_t>(std::lrint(std::min(channel, 1.0f) * Full)) : 0;
}

}  // namespace

Color32 ToColor32(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(Color32 color) {
    return {color.r / Full, color.g / Full, color.b / Full, color.a / Full};
}

}  // namespace Platform
