// A recipe for the models cache: what to load, and under which class to file it.
//
//     cache.ApplyAsync(ModelsCacheOptions().AsList<Hat>(AssetLabel("Hats"), &Hat::id).AsSingle<Rules>("Rules"));
//
// The forms with two classes load holders `H`, and file the model `M` that `getConfig` takes from each.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/assets/base_holder.h"
#include "framework/assets/cache/models_cache_service.h"

namespace Quorvel {

// Each call appends a request and returns the same object, so calls can be chained. Nothing loads
// until the cache's `ApplyAsync` runs the requests with a provider. Every form ends in `Add`; the
// labelled ones pass through `AddLabelled`, which also notes the label for preloading.
class ModelsCacheOptions {
public:
    using Request = std::function<Task<>(IAssetProvider&, ModelsCacheService&)>;

    /// The labels to preload, each once.
    const std::vector<std::string>& PreloadRequests() const { return _preloadRequests; }
    // In the order of the calls, repeats included: filing one class twice is accepted here and
    // fails only when the second request runs.
    const std::vector<Request>& CacheRequests() const { return _cacheRequests; }

    /// Only loads: nothing is filed.
    template <class M>
    ModelsCacheOptions& PreloadOnly(const AssetLabel& label) {
        // The function drops the list it is given, but the load has still gone through the
        // provider under its default category.
        return AddLabelled<M>(label, [](ModelsCacheService&, const std::vector<Asset<M>>&) {});
    }

    template <class M>
    ModelsCacheOptions& AsList(const AssetLabel& label, std::invocable<const M&> auto getKey) {
        // `std::identity` hands back a reference to the asset, so the asset itself is filed, not a
        // copy.
        return AsList<M, M>(label, std::identity(), getKey);
    }

    template <class H, class M>
        requires std::derived_from<H, IBaseHolder<M>>
    ModelsCacheOptions& AsList(const AssetLabel& label, auto getKey) {
        // `Item` returns a reference, so each model stays inside its holder and shares its
        // lifetime.
        return AsList<H, M>(label, &IBaseHolder<M>::Item, getKey);
    }

    template <class H, class M>
    ModelsCacheOptions& AsList(const AssetLabel& label, auto getConfig, auto getKey) {
        return AddLabelled<H>(label,
                              [getConfig, getKey](ModelsCacheService& cache, const std::vector<Asset<H>>& holders) {
                                  // These follow the order of loading; `AddList` then sorts them
                                  // by key.
                                  std::vector<Asset<M>> models;
                                  for (const Asset<H>& holder : holders)
                                      models.push_back(ModelOf<M>(holder, getConfig));
                                  cache.AddList(models, getKey);
                              });
    }

    template <class M>
    ModelsCacheOptions& AsSingle(const std::string& address) {
        return AsSingle<M, M>(address, std::identity());
    }

    template <class H, class M>
    ModelsCacheOptions& AsSingle(const std::string& address, auto getConfig) {
        // The address is captured by value, since the request runs after this call has returned.
        // It goes straight to `Add`, so it is not among the preload requests.
        return Add([address](IAssetProvider& provider) { return provider.LoadAsync<H>(address); },
                   [getConfig](ModelsCacheService& cache, const Asset<H>& holder) {
                       cache.AddSingle(ModelOf<M>(holder, getConfig));
                   });
    }

    /// These two take the label's text as an address.
    template <class M>
    ModelsCacheOptions& AsSingle(const AssetLabel& label) {
        return AsSingle<M>(label.label);
    }

    template <class H, class M>
    ModelsCacheOptions& AsSingle(const AssetLabel& label, auto getConfig) {
        return AsSingle<H, M>(label.label, getConfig);
    }

private:
    /// A model that lies inside its holder keeps the holder alive.
    template <class M, class H, class GetConfig>
    static Asset<M> ModelOf(const Asset<H>& holder, const GetConfig& getConfig) {
        // For a `getConfig` that returns a reference, as a pointer to a data member does, the
        // result shares the holder's ownership but points at the model. The reference must
        // therefore lead to something that lives as long as the holder. A model returned by value
        // has no such home and is moved into an asset of its own.
        if constexpr (std::is_reference_v<std::invoke_result_t<const GetConfig&, const H&>>) {
            return Asset<M>(holder, &std::invoke(getConfig, *holder));
        } else {
            return std::make_shared<const M>(std::invoke(getConfig, *holder));
        }
    }

    // `loading` and `file` are taken by value, so the coroutine keeps its own copies while it
    // waits. The cache is only referred to and must outlive the task.
    static Task<> FileWhenLoaded(ModelsCacheService& cache, auto loading, auto file) { file(cache, co_await loading); }

    ModelsCacheOptions& Add(auto load, auto file) {
        _cacheRequests.push_back([load, file](IAssetProvider& provider, ModelsCacheService& cache) {
            return FileWhenLoaded(cache, load(provider), file);
        });
        return *this;
    }

    template <class H>
    ModelsCacheOptions& AddLabelled(const AssetLabel& label, auto file) {
        // Two lists of different classes under the label "Items" give one preload but two
        // requests.
        if (std::ranges::count(_preloadRequests, label.label) == 0) _preloadRequests.push_back(label.label);
        return Add([label](IAssetProvider& provider) { return provider.LoadByLabelAsync<H>(label); }, file);
    }

    std::vector<std::string> _preloadRequests;
    std::vector<Request> _cacheRequests;
};

}  // namespace Quorvel
