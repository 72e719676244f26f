// Says which atlas holds which sprite. In its file, a row without a sprite stands for every sprite of the atlas:
//
//     {"atlasInfo": [{"atlasName": "ui"}, {"atlasName": "cats", "spriteName": "cat_head"}]}
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/text/unicode.h"
#include "platform/assets/asset.h"

namespace Quorvel {

struct AtlasDesc {
    /// The atlas's address.
    std::string atlasName;
    std::string spriteName;
};

class AtlasInfoConfig {
public:
    static constexpr std::string_view Folder = "config";
    static constexpr std::string_view Extension = ".json";

    static Asset<AtlasInfoConfig> Load(const std::filesystem::path& file);

    explicit AtlasInfoConfig(std::vector<AtlasDesc> atlasInfo) : _atlasInfo(std::move(atlasInfo)) {}

    /// One row to a sprite.
    const std::vector<AtlasDesc>& AtlasInfo() const { return _atlasInfo; }
    /// Raises `ArgumentError` when two rows name the same sprite.
    const IgnoreCaseMap<AtlasDesc>& Sprite2Atlas() const;
    /// Null when no row names the sprite.
    const AtlasDesc* TryGetAtlas(std::string_view spriteName) const;

private:
    std::vector<AtlasDesc> _atlasInfo;
    mutable std::optional<IgnoreCaseMap<AtlasDesc>> _sprite2AtlasMap;
};

}  // namespace Quorvel
