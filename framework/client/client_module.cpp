/*
 * Installs the client framework into a dependency container and runs its start-up step.
 * Installation registers the reflection types first, then makes the bindings group by group: game
 * states, sound, database, profile, economy and, last, the core model. Initialisation has to come
 * after it, since it resolves the state factory and the profile service that those bindings
 * provide. The containers of scenes join through ResolveGameStates, which adds them to the same
 * factory.
 */
#include "framework/client/client_module.h"

#include "framework/assets/asset_provider.h"
#include "framework/client/bank/bank_item_controller.h"
#include "framework/client/bank/bank_types.h"
#include "framework/client/bank/ui/bank_item_view_factory.h"
#include "framework/client/core/core_model.h"
#include "framework/client/finance/finance_model.h"
#include "framework/client/finance/finance_processor.h"
#include "framework/client/finance/finance_types.h"
#include "framework/client/finance/prices/price_processors.h"
#include "framework/client/finance/rewards/reward_processors.h"
#include "framework/client/game_states/container_game_state_factory.h"
#include "framework/client/game_states/game_state_machine.h"
#include "framework/client/game_states/scene_loader.h"
#include "framework/client/profile/json_local_service.h"
#include "framework/client/profile/json_profile_config.h"
#include "framework/client/profile/player_profile_service.h"
#include "framework/client/profile/profile_initializer.h"
#include "framework/client/sound/scene_sound_manager.h"
#include "framework/client/sound/sound_service.h"
#include "framework/client/sound/ui_sound_player.h"
#include "framework/client/startup/system_environment.h"
#include "framework/client/storage/file_storage_location.h"
#include "framework/db/game_configs.h"
#include "framework/db/storage/json_ctx_builder.h"
#include "framework/ui/screens/i_screen_manager.h"

namespace Quorvel::ClientModuleExtensions {
namespace {

/// Part of the type tags in saves and tables.
constexpr std::string_view ModuleName = "Quorvel.Client";

// Only states marked for the root installer are bound here; a scene's own states reach the factory
// through ResolveGameStates.
void BindGameStates(Container& container) {
    container.Bind<SceneLoader>().AsInterfaces();
    ContainerGameStateFactory::RegisterStates<BindToRootInstaller>(container);
    container.Bind<ContainerGameStateFactory>().AsInterfaces().Eager();
    container.Bind<GameStateMachine>().AsInterfaces();
}

void BindSound(Container& container) {
    SceneSoundManager::RegisterTemplate();
    container.Bind<SoundService>().AsInterfaces();
    container.Bind<UISoundPlayer>().AsInterfaces();
}

void BindDatabase(Container& container) {
    container.Bind<GameConfigs>().As<IGameConfigs>();
    container.Bind<JsonCtxBuilder>().AsInterfaces();
}

void BindProfile(Container& container) {
    container.Bind<PlayerProfileService>().AsInterfaces();
    container.Bind<JsonProfileConfig>();
    container.Bind<JsonLocalService>().AsInterfaces();
    // The location is built right here, at installation, and handed over as a finished shared
    // instance, while the services above are bound by type.
    container.BindShared(std::make_shared<FileStorageLocation>(FileStorageLocation::DefaultOptions())).AsInterfaces();
}

// FinanceProcessor collects the price and reward processors by interface, so a new kind of price
// or reward needs its processor bound the same way. Packs need none, since FinanceProcessor
// unpacks them itself.
void BindEconomy(Container& container) {
    container.Bind<SoftCurrencyPriceProcessor>().AsInterfaces();
    container.Bind<SoftCurrencyRewardProcessor>().AsInterfaces();
    container.Bind<HardCurrencyPriceProcessor>().AsInterfaces();
    container.Bind<HardCurrencyRewardProcessor>().AsInterfaces();
    container.Bind<GameResourcePriceProcessor>().AsInterfaces();
    container.Bind<GameResourceRewardProcessor>().AsInterfaces();
    container.Bind<FreePriceProcessor>().AsInterfaces();
    container.Bind<BankItemViewFactory>().AsInterfaces();
    container.Bind<BankItemController>().AsInterfaces();
    container.Bind<FinanceProcessor>().AsInterfaces();
    // Bound ahead of CoreModel, so the finance segment precedes the core one in the save.
    container.Bind<FinanceModel>().AsInterfaces();
}

}  // namespace

void RegisterClientTypes() {
    Types::Register(ModuleName, DeclareProfileTypes);
    Types::Register(ModuleName, DeclareCoreTypes);
    Types::Register(ModuleName, DeclareFinanceTypes);
    Types::Register(ModuleName, DeclareBankTypes);
}

Container& InstallClientModule(Container& container) {
    RegisterClientTypes();
    // The order of the bindings is that of the start-up queue, and of the segments in the save.
    BindGameStates(container);
    BindSound(container);
    BindDatabase(container);
    BindProfile(container);
    BindEconomy(container);
    container.Bind<CoreModel>().AsInterfaces();
    return container;
}

// Nothing in here awaits, and the token is left unnamed because it is not read.
Task<> InitializeClientAsync(Container& container, CancellationToken) {
    SystemEnvironment::Initialize();
    ResolveGameStates(container);
    container.Resolve<IPlayerProfileService>().LateResolve(container);
    co_return;
}

void ResolveGameStates(Container& container) {
    // The cast relies on ContainerGameStateFactory being what is bound for the interface. With
    // another implementation it throws std::bad_cast, as a cast to a reference cannot yield null.
    dynamic_cast<ContainerGameStateFactory&>(container.Resolve<IStateFactory<IGameState>>()).AddContainer(container);
}

}  // namespace Quorvel::ClientModuleExtensions
