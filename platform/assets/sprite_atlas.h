// The sprites of one folder of content/art/, packed onto pages by the build. A page is read when it is first drawn,
// at full or half size as the height of the screen calls for.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/render/sprite.h"
#include "platform/runtime/connection.h"

namespace Platform {

class SpriteAtlas {
public:
    static constexpr std::string_view Folder = "atlases";
    static constexpr std::string_view Extension = ".json";
    /// Ends the name of each sprite that `CopySprites` hands out.
    static constexpr std::string_view CopySuffix = "(Clone)";

    static Asset<SpriteAtlas> Load(const std::filesystem::path& file);

    /// Also its address in the catalog.
    const std::string& Name() const { return _name; }
    int SpriteCount() const { return static_cast<int>(_sprites.size()); }
    const std::vector<Sprite>& AllSprites() const { return _sprites; }
    std::vector<Sprite> CopySprites() const;

    /// Reads the pages now, so that the frame that first shows them does not stall. Does nothing without a window.
    void Preload() const;

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        Vector2Int fullSize{0, 0};
    };

    void FitPagesToScreen() const;

    std::string _name;
    std::filesystem::path _pageFolder;
    std::vector<Page> _pages;
    std::vector<Sprite> _sprites;
    Connection _screenChanged;
};

}  // namespace Platform
