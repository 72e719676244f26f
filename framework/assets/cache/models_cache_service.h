// The models cache over the asset provider. A class can be filed once, and is never removed.
#pragma once

#include <map>

#include "framework/assets/asset_provider.h"
#include "framework/assets/cache/models_cache.h"

namespace Quorvel {

// Holds one entry to a class, keyed by its type. Entries are not erased or replaced, so the
// references that `Find` returns stay valid as long as the cache does.
class ModelsCacheService final : public IModelsCacheService, public Tracked {
public:
    using Interfaces = InterfaceList<IModelsCacheService>;

    explicit ModelsCacheService(IAssetProvider& assetProvider) : _assetProvider(assetProvider) {}

    Task<> ApplyAsync(ModelsCacheOptions recipe) override;

    /// The same key twice is an `ArgumentError`, and then nothing is filed.
    template <class M, std::invocable<const M&> GetKey>
    void AddList(const std::vector<Asset<M>>& models, GetKey getKey);

    template <class M>
    void AddSingle(Asset<M> model) {
        // Without this check, the assignment below would silently replace a list or model already
        // filed for the class.
        RequireAbsent(typeid(M));
        _cache[typeid(M)] = {.items = {std::move(model)}};
    }

private:
    [[noreturn]] static void ThrowDuplicateKey(std::type_index model);

    const CacheEntry& Find(std::type_index model, Access access) const override;
    void RequireAbsent(std::type_index model) const;

    IAssetProvider& _assetProvider;
    std::map<std::type_index, CacheEntry> _cache;
};

template <class M, std::invocable<const M&> GetKey>
void ModelsCacheService::AddList(const std::vector<Asset<M>>& models, GetKey getKey) {
    using Key = StoredKey<std::decay_t<std::invoke_result_t<GetKey, const M&>>>;
    RequireAbsent(typeid(M));

    // The map is filled before `_cache` is touched, which is why a duplicate key leaves the cache
    // as it was. It also sorts the models.
    std::map<Key, Asset<M>> byKey;
    for (const Asset<M>& model : models) {
        if (!byKey.emplace(std::invoke(getKey, *model), model).second) ThrowDuplicateKey(typeid(M));
    }

    // An empty list still gets an entry, so asking for it gives no models instead of an
    // `IndexError`.
    CacheEntry& entry = _cache[typeid(M)] = {.isList = true};
    // Must come before the map is moved into the lookup. Keys 3, 1, 2 give the items in the order
    // 1, 2, 3.
    for (const auto& [key, model] : byKey) entry.items.push_back(model);
    entry.lookup = [byKey = std::move(byKey)](const std::any& anyKey) -> Asset<void> {
        // The cast succeeds only for exactly the stored type: with `int` keys, a `long` 5 gives
        // null even if 5 is filed.
        const Key* key = std::any_cast<Key>(&anyKey);
        const auto found = key ? byKey.find(*key) : byKey.end();
        return found != byKey.end() ? found->second : nullptr;
    };
}

}  // namespace Quorvel
