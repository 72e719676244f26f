/*
 * Binds the screen manager at installation and later fills the UI globals from a loaded asset.
 */
#include "framework/ui/ui_module.h"

#include "framework/assets/asset_provider.h"
#include "framework/ui/config/ui_globals.h"
#include "framework/ui/screens/screen_manager.h"

namespace Quorvel::UIModuleExtensions {

Container& InstallUIModule(Container& container) {
    container.Bind<ScreenManager>().AsInterfaces();
    return container;
}

Task<> InitializeUIAsync(Container& container, CancellationToken) {
    auto& assets = container.Resolve<IAssetProvider>();
    // The globals have to be stored before the next line, which reaches them through `S()`.
    UIGlobals::SetS(*co_await assets.LoadAsync<UIGlobals>(UIGlobals::AssetName, CatalogCategory::Persistent));
    UIGlobals::S()->SetSoundPlayer(container.Resolve<IUISoundPlayer>());
}

}  // namespace Quorvel::UIModuleExtensions
