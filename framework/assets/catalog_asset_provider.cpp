/*
 * Serves sprites from a table that is filled one whole atlas at a time, and keeps the catalog
 * handles it has to release. InitializeAsync must finish before sprites are loaded, as Config()
 * throws until the atlas configuration is there. A sprite request that misses the table goes
 * through the configuration to an atlas, and then back to the table. Handles are kept with their
 * category, so Unload can release one group and Dispose the rest.
 */
#include "framework/assets/catalog_asset_provider.h"

#include "framework/core/text/string_extensions.h"
#include "platform/assets/sprite_atlas.h"

namespace Quorvel {

Task<> CatalogAssetProvider::InitializeAsync() {
    co_await _catalog.InitializeAsync();
    _atlasInfoConfig = co_await LoadAsync<AtlasInfoConfig>(AtlasConfigName, CatalogCategory::Persistent);
}

Task<> CatalogAssetProvider::PreloadAsync(std::vector<std::string> keys) {
    return keys.empty() ? Tasks::Completed() : _catalog.DownloadDependenciesAsync(std::move(keys));
}

Task<> CatalogAssetProvider::PreloadSpritesAsync() {
    std::vector<Task<>> loads;
    for (const AtlasDesc& row : Config().AtlasInfo())
        loads.push_back(PreloadAtlasAsync(row, CatalogCategory::Persistent));
    return Tasks::WhenAll(std::move(loads));
}

Sprite CatalogAssetProvider::GetSprite(std::string_view name) const {
    if (const auto sprite = FindSprite(name)) return *sprite;
    Log::Error("Cannot load sprite '{}': atlas not loaded or not found!", name);
    return {};
}

void CatalogAssetProvider::Unload(std::string_view category) {
    const auto isOfCategory = [category](const AssetHandle& asset) { return asset.category == category; };
    for (const AssetHandle& asset : _assets) {
        if (isOfCategory(asset)) _catalog.Release(asset.handle);
    }
    std::erase_if(_assets, isOfCategory);
}

void CatalogAssetProvider::Dispose() {
    // The list is emptied before the releases start, so a second call finds nothing to release.
    for (const AssetHandle& asset : std::exchange(_assets, {})) _catalog.Release(asset.handle);
}

void CatalogAssetProvider::Record(CatalogHandle handle, std::string category) {
    _assets.push_back({handle, std::move(category)});
}

Task<Asset<Sprite>> CatalogAssetProvider::TryLoadSpriteFromAtlasAsync(std::string name, std::string category) {
    if (const auto sprite = FindSprite(name)) co_return sprite;

    const AtlasDesc* row = Config().TryGetAtlas(name);
    if (!row) throw ContentError(fmt::format("Sprite '{}' is not found in '{}' asset!", name, AtlasConfigName));
    co_await PreloadAtlasAsync(*row, category);

    // The row only promises the sprite, so the table is asked again; an atlas that lacks it ends
    // in the error below.
    if (const auto sprite = FindSprite(name)) co_return sprite;
    throw ContentError("Cannot load sprite '" + name + "': atlas not found!");
}

Task<> CatalogAssetProvider::PreloadAtlasAsync(AtlasDesc row, std::string category) {
    const Asset<SpriteAtlas> atlas = co_await LoadAsync<SpriteAtlas>(row.atlasName, category);
    if (!atlas) throw ContentError("Atlas '" + row.atlasName + "' not found!");
    // Tested after the await, so of two overlapping loads of one atlas the later to resume leaves
    // here and copies nothing.
    if (_tabledAtlases.contains(row.atlasName)) co_return;

    atlas->Preload();
    for (Sprite& sprite : atlas->CopySprites()) {
        // The suffix goes before the name becomes the key, as lookups use the plain name.
        sprite.name = StringExtensions::Replace(sprite.name, SpriteAtlas::CopySuffix, "");
        _sprites.try_emplace(sprite.name, std::make_shared<const Sprite>(sprite));
    }
    // Inserted last, so an atlas whose copying threw is not taken for tabled.
    _tabledAtlases.insert(row.atlasName);
}

Asset<Sprite> CatalogAssetProvider::FindSprite(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

const AtlasInfoConfig& CatalogAssetProvider::Config() const {
    if (!_atlasInfoConfig) throw NullError("The asset provider has not been initialised.");
    return *_atlasInfoConfig;
}

}  // namespace Quorvel
