// One SVG file of content/art/ turned into pixels, with what its `<svg>` element says (see docs/art-formats.md).
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "tools/asset_packer/bitmap.h"

namespace AssetPacker {

struct Drawing {
    std::string name;
    /// In canvas units; the pivot is measured from the lower left corner.
    glm::vec2 size{0, 0};
    glm::vec2 pivot{0, 0};
    /// Left, top, right, bottom.
    std::array<float, 4> borders{};
    /// Of even width and height, so that it can be halved.
    Bitmap pixels;

    /// An error names the file. No side may come to more than `largestSide` pixels.
    static Drawing Render(const std::filesystem::path& svg, int largestSide);
};

}  // namespace AssetPacker
