// The asset provider over the engine's catalog. Sprites are loaded as whole atlases and then served from a table.
#pragma once

#include <set>

#include "framework/assets/asset_provider.h"
#include "framework/assets/atlas_info_config.h"

namespace Quorvel {

class CatalogAssetProvider final : public IAssetProvider, public Tracked {
public:
    using Interfaces = InterfaceList<IAssetProvider>;

    static constexpr const char* AtlasConfigName = "AtlasInfoConfig";

    /// Opens the catalog and loads the atlas configuration, without which no sprite can be loaded.
    Task<> InitializeAsync();

    Task<> PreloadAsync(std::vector<std::string> keys) override;
    Task<> PreloadSpritesAsync() override;
    Sprite GetSprite(std::string_view name) const override;
    void Unload(std::string_view category) override;
    void Dispose() override;

private:
    struct AssetHandle {
        CatalogHandle handle;
        std::string category;
    };

    void Record(CatalogHandle handle, std::string category) override;
    Task<Asset<Sprite>> TryLoadSpriteFromAtlasAsync(std::string name, std::string category) override;
    Task<> PreloadAtlasAsync(AtlasDesc row, std::string category);
    Asset<Sprite> FindSprite(std::string_view name) const;
    const AtlasInfoConfig& Config() const;

    AssetCatalog& _catalog = Assets();
    std::vector<AssetHandle> _assets;
    /// A name that two atlases share goes to the one that was loaded first.
    IgnoreCaseMap<Asset<Sprite>> _sprites;
    /// The atlases whose sprites are in the table. There is a row to each sprite, so most loads find theirs here.
    std::set<std::string> _tabledAtlases;
    Asset<AtlasInfoConfig> _atlasInfoConfig;
};

}  // namespace Quorvel
