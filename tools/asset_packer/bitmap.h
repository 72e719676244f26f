// Pixels for the packer: (0, 0) is the top left one, and alpha is not premultiplied. The packer does without the
// engine's `Image`, so that a change to the engine never packs the art again.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace AssetPacker {

class Bitmap {
public:
    using Pixel = std::array<uint8_t, 4>;

    /// All clear.
    explicit Bitmap(glm::ivec2 size = {0, 0});
    static Bitmap DecodePng(std::span<const uint8_t> png);
    void SavePng(const std::filesystem::path& path) const;

    glm::ivec2 Size() const { return _size; }
    Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _size.x + x]; }

    /// Copies `picture` in and repeats its edges `margin` pixels outwards, so that filtering finds nothing else there.
    void PasteWithMargin(const Bitmap& picture, glm::ivec2 topLeft, int margin);
    /// Half as wide and half as high.
    Bitmap Halved() const;

private:
    glm::ivec2 _size;
    std::vector<Pixel> _pixels;
};

}  // namespace AssetPacker
