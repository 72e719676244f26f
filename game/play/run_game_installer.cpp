/*
 * Registers the run scene's objects and classes in the container, then switches the scene off and
 * hands the container to the framework's helpers. Objects that exist in the scene are bound as
 * instances from `_scene`, while the others are bound by type. Where a constructor or `Inject`
 * asks for a `Keyed` parameter, the id given here has to be the same as the key there, so the two
 * must be changed together.
 */
#include "game/play/run_game_installer.h"

#include "framework/client/bank/i_bank_item_controller.h"
#include "framework/client/client_module.h"
#include "framework/client/core/core_model.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/sound/i_sound_service.h"
#include "framework/client/startup/async_initializable_helper.h"
#include "framework/db/game_configs.h"
#include "framework/ui/screens/i_screen_manager.h"
#include "game/play/audio/audio_manager.h"
#include "game/play/audio/enemy_audio_manager.h"
#include "game/play/cat/cat_jump_and_death.h"
#include "game/play/cat/character.h"
#include "game/play/cat/character_skin_control.h"
#include "game/play/control/game_control.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/play/menu/open_buttons_controller.h"
#include "game/play/menu/open_menu_controller.h"
#include "game/play/model/i_run_game_model.h"
#include "game/play/pickups/fly_rewards_controller.h"
#include "game/play/planets/buy_planet_controller.h"
#include "game/play/planets/planet_change_control.h"
#include "game/play/revival/respawn_cost_returner.h"
#include "game/play/reward/reward_controller.h"
#include "game/play/run_game_state.h"
#include "game/play/scenery/black_white_effect.h"
#include "game/play/scenery/parallax_controller.h"
#include "game/play/state/run_state_controller.h"
#include "game/play/tutorial/run_game_tutorial_controller.h"
#include "game/screens/bank/bank_screen.h"
#include "game/screens/cat_store/cat_store_view.h"
#include "game/screens/cat_store/cats_store_screen.h"
#include "game/screens/cat_store/run_cat_store_link.h"
#include "game/screens/checkpoint/checkpoint_screen.h"
#include "game/screens/checkpoint/checkpoint_view.h"
#include "game/screens/countdown/countdown_screen.h"
#include "game/screens/countdown/countdown_view.h"
#include "game/screens/daily_bonus/daily_bonus_mediator.h"
#include "game/screens/daily_bonus/daily_bonus_view.h"
#include "game/screens/enemy_card/enemy_popup_info_view.h"
#include "game/screens/enemy_card/enemy_popup_screen.h"
#include "game/screens/main/main_screen.h"
#include "game/screens/main/main_screen_view.h"
#include "game/screens/tablet/tablet_mediator.h"
#include "game/screens/tablet/tablet_view.h"
#include "game/services/adverts/advertisement_manager.h"
#include "game/services/analytics/analytic_events.h"
#include "game/shell/cats/cats_model.h"
#include "game/shell/history/history_model.h"
#include "game/shell/scene_root_object.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"

namespace Purrbit {

void RunGameInstaller::OnInstallBindings() {
    Container& container = GetContainer();
    // Its constructor takes the camera, the scene root, the planet, game and skin controls and the
    // planet buyer, which are all bound below.
    container.Bind<RunGameState>().AsSelfAndInterfaces();
    // `RunGameState` asks for its camera under this id, and switches that same camera on and off.
    container.BindInstance(_scene.mainCamera).WithId(GameCameraType::RunGame);

    // The screens.
    container.BindInstance(_scene.mainScreenView);
    // The views are scene objects, bound by their own type for the classes that drive them.
    container.BindInstance(_scene.dailyBonusView);
    container.BindInstance(_scene.catStoreView);
    container.BindInstance(_scene.countdownView);
    container.BindInstance(_scene.enemyPopupInfoView);
    container.BindInstance(_scene.checkpointView);
    container.BindInstance(_scene.tabletView);
    container.Bind<TabletMediator>().AsSelfAndInterfaces();
    // Bound by interface only, unlike the mediators and `CatsStoreScreen`, which can be asked for
    // by their own class too.
    container.Bind<EnemyPopupScreen>().AsInterfaces();
    container.Bind<CountdownScreen>().AsInterfaces();
    container.Bind<MainScreen>().AsInterfaces();
    container.Bind<CheckpointScreen>().AsInterfaces();
    container.Bind<DailyBonusMediator>().AsSelfAndInterfaces();
    container.Bind<RunCatStoreLink<BankScreen>>().AsInterfaces();
    container.Bind<CatsStoreScreen>().AsSelfAndInterfaces();

    // `RewardController::Inject` asks for the cat's animator under this name, which tells it from
    // other animators such as the gift's.
    container.BindInstance(_scene.characterAnimator).WithId(Named("Character"));
    container.BindInstance(_scene.character).AsSelfAndInterfaces();
    container.BindInstance(_scene.audioManager).AsSelfAndInterfaces();
    container.BindInstance(_scene.enemyAudioManager).AsSelfAndInterfaces();

    // `RewardController` reads and sets the run's state through this class, and listens to its
    // changes.
    container.Bind<RunStateController>().AsSelfAndInterfaces();
    container.Bind<OpenMenuController>().AsSelfAndInterfaces();
    // `RunGameState` calls `Starting` on this control and on `gameControl` each time the run is
    // entered.
    container.BindInstance(_scene.planetChangeControl).AsSelfAndInterfaces();
    container.BindInstance(_scene.catJumpAndDeath).AsSelfAndInterfaces();
    container.BindInstance(_scene.gameControl).AsSelfAndInterfaces();
    container.BindInstance(_scene.blackWhiteEffect).AsSelfAndInterfaces();
    container.BindInstance(_scene.characterSkinControl).AsSelfAndInterfaces();
    container.BindInstance(_scene.parallaxController).AsSelfAndInterfaces();
    container.BindInstance(_scene.flyRewardsController).AsSelfAndInterfaces();
    container.BindInstance(_scene.rewardController);
    container.BindInstance(_scene.enemyInfoStorage);
    // Both tables have the type `ListDefinition`, so the id alone tells them apart. With the ids
    // exchanged, a revival would cost what an advertisement should pay, and no type check would
    // notice.
    container.BindInstance(_scene.respawnCost).WithId(ValueOfSomethingEnum::RespawnCost);
    container.BindInstance(_scene.bonusValues).WithId(ValueOfSomethingEnum::BonusValue);
    // Keeps references to the two tables, not copies, so the bound lists must live at least as
    // long as it does.
    container.Bind<RespawnCostReturner>().AsSelfAndInterfaces();
    // `RunGameState` uses it on entry, to open planets before the main screen is shown.
    container.Bind<BuyPlanetController>().AsSelfAndInterfaces();
    // It only listens to the cat.
    container.Bind<OpenButtonsController>().AsSelfAndInterfaces().Eager();
    container.Bind<RunGameTutorialController>().AsSelfAndInterfaces();
    // Bound as the interface and under the scene's id, exactly as `RunGameState` asks for it.
    container.BindInstance(_scene.sceneRootObject).As<ISceneRootObject>().WithId(SceneType::RunGame);
}

// Leaves the scene dark and asleep; `RunGameState::OnEnterAsync` wakes it.
void RunGameInstaller::OnInitialize() {
    // The camera has its own switch beside the scene root, and `RunGameState` likewise turns each
    // of them on and off separately.
    _scene.mainCamera.Object().SetActive(false);
    _scene.sceneRootObject.DisableScene();
    // This helper and the next two receive the container itself, so they depend on the bindings
    // made in `OnInstallBindings`.
    AsyncInitializableHelper::QueueAsyncInitializers(GetContainer());
    ClientModuleExtensions::ResolveGameStates(GetContainer());
    InstallerHelpers::RegisterScreens(GetContainer());
}

}  // namespace Purrbit
