#include "tools/asset_packer/page_layout.h"

#include <algorithm>
#include <stdexcept>

#include <glm/common.hpp>
#include <stb_rect_pack.h>

namespace AssetPacker {
namespace {

/// Packing is done in cells of this many pixels, which keeps pictures on the grid of the first mipmaps.
constexpr int Cell = 4;
constexpr int PageCells = PageLayout::LargestPage / Cell;

using Boxes = std::vector<stbrp_rect>;

int CellsFor(int pixels) {
    return (pixels + 2 * PageLayout::Margin + Cell - 1) / Cell;
}

/// Places as many as fit on a page of that width, and answers whether all did.
bool Pack(Boxes& boxes, int width) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, PageCells, nodes.data(), width);
    return stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size())) != 0;
}

PageLayout ToLayout(const Boxes& boxes) {
    PageLayout page;
    for (const stbrp_rect& box : boxes) {
        page.size = glm::max(page.size, glm::ivec2(box.x + box.w, box.y + box.h) * Cell);
        page.places.push_back({static_cast<size_t>(box.id), glm::ivec2(box.x, box.y) * Cell + PageLayout::Margin});
    }
    return page;
}

/// Tries every width for boxes that have been packed on a whole page.
PageLayout Tightest(Boxes boxes) {
    PageLayout best = ToLayout(boxes);
    for (int width = PageCells - 1; width > 0; --width) {
        if (!Pack(boxes, width)) continue;
        if (PageLayout page = ToLayout(boxes); page.size.x * page.size.y < best.size.x * best.size.y)
            best = std::move(page);
    }
    return best;
}

}  // namespace

std::vector<PageLayout> ArrangeOnPages(const std::vector<glm::ivec2>& sizes) {
    Boxes waiting;
    for (const glm::ivec2 size : sizes) {
        stbrp_rect& box = waiting.emplace_back();
        box.id = static_cast<int>(waiting.size()) - 1;
        box.w = CellsFor(size.x);
        box.h = CellsFor(size.y);
    }

    std::vector<PageLayout> pages;
    while (!waiting.empty()) {
        Pack(waiting, PageCells);
        const auto left =
            std::partition(waiting.begin(), waiting.end(), [](const stbrp_rect& box) { return box.was_packed != 0; });
        if (left == waiting.begin()) throw std::runtime_error("a picture is larger than a page");
        pages.push_back(Tightest({waiting.begin(), left}));
        waiting.erase(waiting.begin(), left);
    }
    return pages;
}

}  // namespace AssetPacker
