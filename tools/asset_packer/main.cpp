// asset_packer ATLAS.json SPRITE.svg...
//
// Packs the pictures of one atlas. Beside ATLAS.json, which `SpriteAtlas` reads, it fills the folder ATLAS with each
// page in two sizes: N.png, and N_half.png for small windows.

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/asset_packer/drawing.h"
#include "tools/asset_packer/page_layout.h"

namespace AssetPacker {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Calls `work` once for each index below `count`, from several threads at once, and returns when
// all are done. Calls for different indexes must not touch the same data without a lock.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // `hardware_concurrency` may answer 0, and then one worker still does everything.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The shared counter hands out each index once, so a worker that gets a quick task
            // simply takes another.
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
    // `get` throws again what a worker threw. The other futures then wait for their threads as
    // `workers` is destroyed, which happens before `next` and so keeps the captured references
    // valid.
    for (auto& worker : workers) worker.get();
}

void WritePage(const PageLayout& layout, const std::vector<Drawing>& drawings, const fs::path& stem) {
    Bitmap page(layout.size);
    // `place.picture` is an index into the sizes that were arranged, so `drawings` must be in the
    // same order as those.
    for (const auto& place : layout.places)
        page.PasteWithMargin(drawings[place.picture].pixels, place.topLeft, PageLayout::Margin);
    page.SavePng(stem.string() + ".png");
    page.Halved().SavePng(stem.string() + "_half.png");
}

Json Describe(const PageLayout& layout, const std::vector<Drawing>& drawings) {
    const auto pair = [](auto vector) { return Json::array({vector.x, vector.y}); };
    Json page{{"size", pair(layout.size)}, {"sprites", Json::object()}};
    for (const auto& place : layout.places) {
        const Drawing& drawing = drawings[place.picture];
        // `topLeft` and `pixels` are in pixels of the full-size page and leave out the margin,
        // while `size`, `pivot` and `borders` stay in canvas units.
        page["sprites"][drawing.name] = {{"topLeft", pair(place.topLeft)},
                                         {"pixels", pair(drawing.pixels.Size())},
                                         {"size", pair(drawing.size)},
                                         {"pivot", pair(drawing.pivot)},
                                         {"borders", drawing.borders}};
    }
    return page;
}

// Renders all drawings, arranges them by their pixel sizes, writes the pages, and then describes
// them. An error at any step leaves by exception.
void PackAtlas(const fs::path& description, const std::vector<fs::path>& files) {
    // Made at full length beforehand, so that each worker fills an element of its own and the
    // vector never moves.
    std::vector<Drawing> drawings(files.size());
    ForEachInParallel(files.size(), [&](size_t index) {
        drawings[index] = Drawing::Render(files[index], PageLayout::LargestPicture);
    });

    std::vector<glm::ivec2> sizes;
    sizes.reserve(drawings.size());
    for (const Drawing& drawing : drawings) sizes.push_back(drawing.pixels.Size());
    const std::vector<PageLayout> layouts = ArrangeOnPages(sizes);

    // The description is written last, so that the build never takes half an atlas for a whole one.
    const fs::path folder = fs::path(description).replace_extension();
    // An old description goes before the first page is overwritten, so a run that fails midway
    // leaves none behind.
    fs::remove(description);
    fs::create_directories(folder);
    // The page's index names its files, and matches its place in the `pages` array below.
    ForEachInParallel(layouts.size(),
                      [&](size_t index) { WritePage(layouts[index], drawings, folder / std::to_string(index)); });

    Json pages = Json::array();
    for (const PageLayout& layout : layouts) pages.push_back(Describe(layout, drawings));
    // Flushed here, so that a failed write is seen.
    if (!(std::ofstream(description) << Json{{"pages", pages}} << '\n' << std::flush))
        throw std::runtime_error("cannot write " + description.string());
}

}  // namespace
}  // namespace AssetPacker

int main(int count, char** arguments) try {
    // At least one picture is needed. The suffix is what `PackAtlas` drops to name the folder, so
    // a description "a/b.json" has its pages in "a/b".
    if (count < 3 || !std::string_view(arguments[1]).ends_with(".json"))
        throw std::runtime_error("usage: asset_packer ATLAS.json SPRITE.svg...");
    AssetPacker::PackAtlas(arguments[1], {arguments + 2, arguments + count});
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "asset_packer: {}\n", error.what());
    return EXIT_FAILURE;
}
