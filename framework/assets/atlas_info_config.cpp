/*
 * Turns the configuration file into a flat list of rows, one to a sprite, and answers lookups from
 * a map built out of that list on first use.
 */
#include "framework/assets/atlas_info_config.h"

#include "platform/assets/asset_catalog.h"
#include "platform/assets/sprite_atlas.h"

namespace Quorvel {
namespace {

AtlasInfoConfig Read(const ContentNode& root) {
    std::vector<AtlasDesc> rows;
    for (const ContentNode& row : root["atlasInfo"].Items()) {
        const ContentNode atlasName = row["atlasName"];
        if (const auto spriteName = row.Find("spriteName")) {
            rows.push_back({atlasName.Text(), spriteName->Text()});
        } else {
            // The atlas itself is needed here to name its sprites. If "ui" holds `a` and `b`, its
            // one row becomes (ui, a) and (ui, b).
            const auto atlas = atlasName.As([](std::string_view name) { return Assets().Get<SpriteAtlas>(name); });
            for (const Sprite& sprite : atlas->AllSprites()) rows.push_back({atlasName.Text(), sprite.name});
        }
    }
    return AtlasInfoConfig(std::move(rows));
}

}  // namespace

Asset<AtlasInfoConfig> AtlasInfoConfig::Load(const std::filesystem::path& file) {
    return std::make_shared<const AtlasInfoConfig>(ReadContent(file, Read));
}

const IgnoreCaseMap<AtlasDesc>& AtlasInfoConfig::Sprite2Atlas() const {
    // Duplicates are found on the first lookup, not on loading. Names differing only in case clash
    // too. The map is stored only when complete, so after a failure the next call raises the error
    // again.
    if (!_sprite2AtlasMap) {
        IgnoreCaseMap<AtlasDesc> rows;
        for (const AtlasDesc& row : _atlasInfo) {
            if (!rows.emplace(row.spriteName, row).second)
                throw ArgumentError("The atlas configuration lists the sprite '" + row.spriteName + "' twice.");
        }
        _sprite2AtlasMap = std::move(rows);
    }
    return *_sprite2AtlasMap;
}

const AtlasDesc* AtlasInfoConfig::TryGetAtlas(std::string_view spriteName) const {
    const auto found = Sprite2Atlas().find(spriteName);
    // The pointer leads into the cached map, so it must not be used after this configuration is
    // gone.
    return found == Sprite2Atlas().end() ? nullptr : &found->second;
}

}  // namespace Quorvel
