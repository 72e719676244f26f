// Arranges pictures on as few and as small pages as it can.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace AssetPacker {

struct PageLayout {
    static constexpr int LargestPage = 2048;
    /// Pixels kept around each picture, so that no mipmap blends two. The half-size pages keep half as many.
    static constexpr int Margin = 8;
    static constexpr int LargestPicture = LargestPage - 2 * Margin;

    struct Place {
        /// Into the sizes that were arranged.
        size_t picture = 0;
        glm::ivec2 topLeft{0, 0};
    };

    glm::ivec2 size{0, 0};
    std::vector<Place> places;
};

/// No side may be over `LargestPicture`.
std::vector<PageLayout> ArrangeOnPages(const std::vector<glm::ivec2>& sizes);

}  // namespace AssetPacker
