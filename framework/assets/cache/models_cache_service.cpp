/*
 * Runs recipes against the asset provider and guards the map of filed models. The requests call
 * back into this cache to file what they load, and `Find` then checks both that a class is there
 * and that it is asked for in the form in which it was filed.
 */
#include "framework/assets/cache/models_cache_service.h"

#include "framework/assets/cache/models_cache_options.h"
#include "framework/core/reflection/type_info.h"

namespace Quorvel {

Task<> ModelsCacheService::ApplyAsync(ModelsCacheOptions recipe) {
    co_await _assetProvider.PreloadAsync(recipe.PreloadRequests());
    // The recipe was taken by value, so its requests stay alive in the coroutine across each wait.
    for (const ModelsCacheOptions::Request& request : recipe.CacheRequests()) co_await request(_assetProvider, *this);
}

void ModelsCacheService::ThrowDuplicateKey(std::type_index model) {
    throw ArgumentError("Two models " + TypeInfo::Of(model).fullName + " have the same key.");
}

const ModelsCacheService::CacheEntry& ModelsCacheService::Find(std::type_index model, Access access) const {
    const std::string& name = TypeInfo::Of(model).fullName;
    const auto found = _cache.find(model);
    if (found == _cache.end()) throw IndexError("Models " + name + " not loaded into cache!");

    const CacheEntry& entry = found->second;
    // Lists accept `AsList` and `ByKey`, single models only `AsSingle`. A single model asked for
    // by key gives false == true, and so falls through to the error ending in " by key!".
    if (entry.isList == (access != Access::AsSingle)) return entry;
    const char* how = entry.isList ? " from list!" : access == Access::AsList ? " as list!" : " by key!";
    throw StateError("Cannot get single model " + name + how);
}

void ModelsCacheService::RequireAbsent(std::type_index model) const {
    if (_cache.contains(model))
        throw StateError("Models " + TypeInfo::Of(model).fullName + " already loaded into cache!");
}

}  // namespace Quorvel
