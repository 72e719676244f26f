/*
 * Binds the asset services, then prepares the provider in a second step that relies on those
 * bindings.
 */
#include "framework/assets/assets_module.h"

#include "framework/assets/cache/models_cache_service.h"
#include "framework/assets/catalog_asset_provider.h"

namespace Quorvel::AssetsModuleExtensions {

Container& InstallAssetsModule(Container& container) {
    container.Bind<CatalogAssetProvider>().AsInterfaces();
    container.Bind<ModelsCacheService>().AsInterfaces();
    return container;
}

Task<> InitializeAssetsAsync(Container& container, CancellationToken) {
    // `InitializeAsync` is not part of `IAssetProvider`, hence the cast, which throws
    // `std::bad_cast` if another class is bound.
    co_await dynamic_cast<CatalogAssetProvider&>(container.Resolve<IAssetProvider>()).InitializeAsync();
}

}  // namespace Quorvel::AssetsModuleExtensions
