/*
 * Decodes, pastes, shrinks and writes pictures of four 8-bit channels. The pixels lie in one
 * vector, row after row without padding, and both the copy out of the decoder and the writing of a
 * PNG rely on that. Either end throws when the library reports a failure.
 */
#include "tools/asset_packer/bitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

namespace AssetPacker {
namespace {

constexpr int Channels = 4;
constexpr size_t Alpha = 3;

/// Colours count by their alpha, so that clear pixels do not darken an edge.
Bitmap::Pixel Average(const std::array<Bitmap::Pixel, 4>& pixels) {
    int alpha = 0;
    for (const auto& pixel : pixels) alpha += pixel[Alpha];
    Bitmap::Pixel average{};
    // Four clear pixels give a clear one; going on would divide by zero.
    if (alpha == 0) return average;

    for (size_t channel = 0; channel < Alpha; ++channel) {
        int sum = 0;
        for (const auto& pixel : pixels) sum += pixel[channel] * pixel[Alpha];
        // Half the divisor is added to round to nearest. One pixel of red 200 and alpha 255 beside
        // three clear ones gives (51000 + 127) / 255 = 200, so the red stays as it was, while
        // alpha becomes (255 + 2) / 4 = 64.
        average[channel] = static_cast<uint8_t>((sum + alpha / 2) / alpha);
    }
    average[Alpha] = static_cast<uint8_t>((alpha + pixels.size() / 2) / pixels.size());
    return average;
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 size) : _size(size), _pixels(static_cast<size_t>(size.x) * size.y) {}

Bitmap Bitmap::DecodePng(std::span<const uint8_t> png) {
    glm::ivec2 size{0, 0};
    const std::unique_ptr<uint8_t, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &size.x, &size.y, nullptr, Channels),
        stbi_image_free);
    if (!pixels) throw std::runtime_error("the picture is not a PNG");

    Bitmap bitmap(size);
    // The decoder was asked for `Channels` bytes a pixel whatever the file holds, so its block is
    // as long as the vector.
    std::memcpy(bitmap._pixels.data(), pixels.get(), bitmap._pixels.size() * Channels);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    if (!stbi_write_png(path.c_str(), _size.x, _size.y, Channels, _pixels.data(), 0))
        throw std::runtime_error("cannot write " + path.string());
}

void Bitmap::PasteWithMargin(const Bitmap& picture, glm::ivec2 topLeft, int margin) {
    const glm::ivec2 last = picture.Size() - 1;
    // The loops run over the margin too, and clamping picks the nearest edge pixel: with 10
    // columns and a margin of 8, x goes from -8 to 17, where -3 reads column 0 and 12 reads column
    // 9. `At` checks no bounds, so the caller must leave `margin` pixels free on each side, and
    // the picture must not be empty.
    for (int y = -margin; y <= last.y + margin; ++y) {
        for (int x = -margin; x <= last.x + margin; ++x)
            At(topLeft.x + x, topLeft.y + y) = picture.At(std::clamp(x, 0, last.x), std::clamp(y, 0, last.y));
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half(_size / 2);
    // An odd last row or column is left out, to match the size rounded down: 5 columns give 2,
    // from x = 0 and x = 2.
    for (int y = 0; y + 1 < _size.y; y += 2) {
        for (int x = 0; x + 1 < _size.x; x += 2)
            half.At(x / 2, y / 2) = Average({At(x, y), At(x + 1, y), At(x, y + 1), At(x + 1, y + 1)});
    }
    return half;
}

}  // namespace AssetPacker
