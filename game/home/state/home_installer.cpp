/*
 * Binds what the home room needs and prepares it for its first entry. The container receives the
 * game state, the items controller, the screen with its mediators, and the camera, root and item
 * objects placed in the scene. OnInitialize relies on those bindings when it queues the
 * initializers and resolves the game states.
 */
#include "game/home/state/home_installer.h"

#include "framework/assets/asset_provider.h"
#include "framework/client/client_module.h"
#include "framework/client/finance/i_finance_model.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/startup/async_initializable_helper.h"
#include "framework/db/game_configs.h"
#include "game/home/card/customize_tooltip_mediator.h"
#include "game/home/card/customize_tooltip_view.h"
#include "game/home/customisation/customize_menu_mediator.h"
#include "game/home/customisation/customize_tab_bar_mediator.h"
#include "game/home/customisation/customize_views.h"
#include "game/home/items/home_items_controller.h"
#include "game/home/items/item_object.h"
#include "game/home/model/home_model.h"
#include "game/home/screen/home_screen.h"
#include "game/home/screen/home_windows.h"
#include "game/home/screen/main_menu_mediator.h"
#include "game/home/screen/main_menu_view.h"
#include "game/home/screen/top_panel_mediator.h"
#include "game/home/screen/top_panel_view.h"
#include "game/home/state/home_game_state.h"
#include "game/shell/scene_root_object.h"
#include "game/shell/states/game_state_controller.h"
#include "platform/render/camera.h"

namespace Purrbit {

void HomeInstaller::OnInstallBindings() {
    Container& container = GetContainer();
    container.Bind<HomeGameState>().AsSelfAndInterfaces();
    container.Bind<HomeItemsController>().AsSelfAndInterfaces();
    // This id and the root object's below must match the keys in HomeGameState's constructor,
    // which asks for both by type and key.
    container.BindInstance(_scene.mainCamera).WithId(GameCameraType::Home);
    container.Bind<HomeScreen>().AsInterfaces();
    container.BindInstance(_scene.sceneRootObject).As<ISceneRootObject>().WithId(SceneType::Home);
    // Item objects are bound as separate instances of one type. Each pointer is dereferenced, so
    // the list must not hold null.
    for (ItemObject* item : _scene.upgradableTemplates) container.BindInstance(*item);
    container.Bind<MainMenuMediator>();
    container.Bind<TopPanelMediator>();
    container.Bind<CustomizeTabBarMediator>();
    container.Bind<CustomizeMenuMediator>();
    container.Bind<CustomizeTooltipMediator>();
}

void HomeInstaller::OnInitialize() {
    // The same two switches as in HomeGameState::OnExitAsync, so the first entry starts from the
    // same state as later ones.
    _scene.mainCamera.Object().SetActive(false);
    _scene.sceneRootObject.DisableScene();
    AsyncInitializableHelper::QueueAsyncInitializers(GetContainer());
    ClientModuleExtensions::ResolveGameStates(GetContainer());
}

}  // namespace Purrbit
