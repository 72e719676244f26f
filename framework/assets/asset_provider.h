// The framework's one road to data assets, templates, clips, tables and sprites. Every load is recorded under a
// category until that is unloaded, and a failed one is logged with its address before it reaches the caller.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/asset_label.h"
#include "platform/assets/asset_catalog.h"
#include "platform/container/contracts.h"
#include "platform/render/sprite.h"
#include "platform/runtime/log.h"
#include "platform/runtime/tasks.h"

namespace Quorvel {

class IAssetProvider : public IDisposable {
public:
    /// A `Sprite` is asked for by its name, and brings its whole atlas with it.
    template <class T>
    Task<Asset<T>> LoadAsync(std::string key, std::string category = CatalogCategory::Default);

    /// Starts all the loads at once, and gives the assets in the order of the keys.
    template <class T>
    Task<std::vector<Asset<T>>> LoadAsync(const std::vector<std::string>& keys,
                                          const std::string& category = CatalogCategory::Default);

    template <class T>
    Task<std::vector<Asset<T>>> LoadByLabelAsync(AssetLabel label, std::string category = CatalogCategory::Default);

    /// Brings what the assets need onto the device, without loading them.
    virtual Task<> PreloadAsync(std::vector<std::string> keys) = 0;
    /// Loads every atlas of the atlas configuration.
    virtual Task<> PreloadSpritesAsync() = 0;

    /// From the atlases loaded so far, ignoring case. An unknown name logs an error and gives no sprite.
    virtual Sprite GetSprite(std::string_view name) const = 0;

    /// Releases the loads of that category. Sprites stay.
    virtual void Unload(std::string_view category) = 0;

protected:
    virtual void Record(CatalogHandle handle, std::string category) = 0;
    virtual Task<Asset<Sprite>> TryLoadSpriteFromAtlasAsync(std::string name, std::string category) = 0;

private:
    static void RequireKey(std::string_view key) {
        if (key.empty()) throw ArgumentError("key is null or empty");
    }

    template <class Result>
    Task<Result> Recorded(const CatalogLoad<Result>& load, std::string category) {
        Record(load.handle, std::move(category));
        return load.task;
    }
};

template <class T>
Task<Asset<T>> IAssetProvider::LoadAsync(std::string key, std::string category) {
    RequireKey(key);
    if constexpr (std::same_as<T, Sprite>) {
        co_return co_await TryLoadSpriteFromAtlasAsync(key, category);
    } else {
        try {
            co_return co_await Recorded(Assets().Load<T>(key), category);
        } catch (const std::exception& error) {
            Log::Error("Error loading asset '{}': {}", key, error.what());
            throw;
        }
    }
}

template <class T>
Task<std::vector<Asset<T>>> IAssetProvider::LoadAsync(const std::vector<std::string>& keys,
                                                      const std::string& category) {
    std::vector<Task<Asset<T>>> loads;
    for (const std::string& key : keys) loads.push_back(LoadAsync<T>(key, category));
    return Tasks::WhenAll(std::move(loads));
}

template <class T>
Task<std::vector<Asset<T>>> IAssetProvider::LoadByLabelAsync(AssetLabel label, std::string category) {
    RequireKey(label.label);
    try {
        co_return co_await Recorded(Assets().LoadByLabel<T>(label.label), category);
    } catch (const std::exception& error) {
        Log::Error("Error loading assets by label '{0}': {1}", label.ToString(), error.what());
        throw;
    }
}

}  // namespace Quorvel
