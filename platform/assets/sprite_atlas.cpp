/*
 * Reads an atlas description into pages and sprites, and picks each page's image file by the
 * height of the screen. `Load` first makes textures with an empty image, hands them to the sprites
 * that lie on them, and then has `FitPagesToScreen` give them their files. The same happens again
 * when the screen changes; as sprites share their page's texture, they follow without being
 * touched.
 */
#include "platform/assets/sprite_atlas.h"

#include <fmt/format.h>

#include "platform/assets/content_node.h"
#include "platform/device/screen.h"
#include "platform/render/texture.h"

namespace Platform {
namespace {

/// The half-size pages have a pixel for each of a screen 960 high, take a quarter of the memory, and stay sharp on a
/// screen up to this height.
constexpr int TallestScreenForHalfSize = 1100;

Sprite ReadSprite(const ContentNode& node, TexturePtr page, Vector2 pageSize) {
    const Vector2 topLeft = node["topLeft"].Vector();
    const Vector2 pixels = node["pixels"].Vector();
    // The description measures from the page's top, `uv` from its bottom. On a page 1024 high, a
    // sprite 50 high at y 100 has its lower edge at 1024 - 100 - 50 = 874.
    const Vector2 lowerLeft{topLeft.x, pageSize.y - topLeft.y - pixels.y};
    const std::vector<ContentNode> borders = node["borders"].Items();
    if (borders.size() != 4) node["borders"].Fail("expected four numbers");
    // `uv` is a fraction of the page, so it holds for the half-size image too.
    return {.name = node.Key(),
            .page = std::move(page),
            .uv = {lowerLeft / pageSize, (lowerLeft + pixels) / pageSize},
            .size = node["size"].Vector(),
            .pivot = node["pivot"].Vector(),
            .borders = {borders[0].Float(), borders[1].Float(), borders[2].Float(), borders[3].Float()}};
}

}  // namespace

Asset<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& file) {
    const auto atlas = std::make_shared<SpriteAtlas>();
    atlas->_name = file.stem();
    atlas->_pageFolder = file.parent_path() / file.stem();
    ReadContent(file, [&](const ContentNode& root) {
        for (const ContentNode& page : root["pages"].Items()) {
            const Vector2 size = page["size"].Vector();
            const auto texture = std::make_shared<Texture>(Image(), TextureOptions{.mipmaps = true});
            atlas->_pages.push_back({texture, size});
            for (const ContentNode& sprite : page["sprites"].Members())
                atlas->_sprites.push_back(ReadSprite(sprite, texture, size));
        }
    });
    atlas->FitPagesToScreen();
    atlas->_screenChanged = Screen::Changed().Subscribe([&self = *atlas] { self.FitPagesToScreen(); });
    return atlas;
}

std::vector<Sprite> SpriteAtlas::CopySprites() const {
    std::vector<Sprite> copies = _sprites;
    for (Sprite& copy : copies) copy.name += CopySuffix;
    return copies;
}

void SpriteAtlas::Preload() const {
    for (const Page& page : _pages) page.texture->Preload();
}

void SpriteAtlas::FitPagesToScreen() const {
    const bool half = Screen::Height() <= TallestScreenForHalfSize;
    for (size_t i = 0; i < _pages.size(); ++i) {
        const auto& [texture, fullSize] = _pages[i];
        const Vector2Int size = half ? fullSize / 2 : fullSize;
        // A texture already at the wanted size is left alone. The number in the file name is the
        // page's place in "pages", so the first is "0.png" or "0_half.png".
        if (texture->Size() != size)
            texture->SetFile(_pageFolder / fmt::format("{}{}.png", i, half ? "_half" : ""), size);
    }
}

}  // namespace Platform
