#include "game/play/run_game_installer.h"

#include "framework/client/client_module.h"
#include "framework/client/startup/async_initializable_helper.h"
#include "game/play/revival/respawn_cost_returner.h"
#include "game/play/run_game_state.h"
#include "game/shell/scene_root_object.h"
#include "platform/render/camera.h"

namespace Purrbit {

void RunGameInstaller::OnInstallBindings() {
    Container& container = GetContainer();
    container.Bind<RunGameState>().AsSelfAndInterfaces();
    container.BindInstance(_scene.mainCamera).WithId(GameCameraType::RunGame);
    container.BindInstance(_scene.respawnCost).WithId(ValueOfSomethingEnum::RespawnCost);
    container.BindInstance(_scene.bonusValues).WithId(ValueOfSomethingEnum::BonusValue);
    container.Bind<RespawnCostReturner>().AsSelfAndInterfaces();
    container.BindInstance(_scene.sceneRootObject).As<ISceneRootObject>().WithId(SceneType::RunGame);
}

void RunGameInstaller::OnInitialize() {
    _scene.mainCamera.Object().SetActive(false);
    _scene.sceneRootObject.DisableScene();
    AsyncInitializableHelper::QueueAsyncInitializers(GetContainer());
    ClientModuleExtensions::ResolveGameStates(GetContainer());
}

}  // namespace Purrbit
