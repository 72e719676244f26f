/*
 * Takes the program from its first picture to the hand-over in one fixed sequence: sprites and
 * configs, consent, services, scenes, the save, and last the switch to the run or the home room. A
 * refusal of consent ends the sequence early. The pause handler runs beside it, subscribed from
 * construction on. The two share a flag: LoadSaveAsync sets it once the profile is in, and
 * SaveProgress does nothing before that.
 */
#include "game/shell/states/initialize_state.h"

#include "framework/assets/asset_provider.h"
#include "framework/client/core/time_cheat_prevention.h"
#include "framework/client/game_states/game_state_declaration.h"
#include "framework/client/game_states/scene_loader.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/startup/app_events_listener.h"
#include "framework/client/startup/async_initializable_helper.h"
#include "framework/db/game_configs.h"
#include "framework/engine/idfa/idfa_plugin.h"
#include "game/services/adverts/advertisement_manager.h"
#include "game/services/analytics/analytic_events.h"
#include "game/services/backend/backend_service.h"
#include "game/services/commands/initializeable_extensions.h"
#include "game/services/social/facebook_wrapper.h"
#include "game/shell/config/client_config.h"
#include "game/shell/consent/gdpr_module.h"
#include "game/shell/loading/loading_screen.h"
#include "game/shell/start_game.h"
#include "game/shell/states/game_state_controller.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/runtime/tasks.h"

namespace Purrbit {

InitializeState::InitializeState(IGameStateController& gameStateController, IGDPRModule& gdprModule,
                                 LoadingScreen& loadingScreen, IGameConfigs& gameConfigs,
                                 IPlayerProfileService& playerProfileService, ITimeCheatPrevention& timeCheatPrevention,
                                 IAssetProvider& assetProvider, ISceneLoader& sceneLoader,
                                 const ClientConfig& clientConfig, IAdvertisementManager& advertisementManager,
                                 AnalyticEvents& analyticEvents, FacebookWrapper& facebookWrapper,
                                 IBackendService& backend, AppEventsListener& appEventsListener,
                                 const GameOptions& options)
    : _gameStateController(gameStateController),
      _gdprModule(gdprModule),
      _loadingScreen(loadingScreen),
      _gameConfigs(gameConfigs),
      _playerProfileService(playerProfileService),
      _timeCheatPrevention(timeCheatPrevention),
      _assetProvider(assetProvider),
      _sceneLoader(sceneLoader),
      _clientConfig(clientConfig),
      _advertisementManager(advertisementManager),
      _analyticEvents(analyticEvents),
      _facebookWrapper(facebookWrapper),
      _backend(backend),
      _options(options) {
    // Subscribed before start-up has run, so a pause may arrive in the middle of OnEnterAsync.
    appEventsListener.ApplicationPause.Subscribe(this, &InitializeState::OnApplicationPause);
}

Task<> InitializeState::OnEnterAsync(CancellationToken token) {
    _loadingScreen.Show();
    // Drawn before the atlases load, which takes a while: the loading screen, from its own atlas, is the first picture.
    co_await Tasks::NextFrame(token);
    co_await _assetProvider.PreloadSpritesAsync();
    co_await _gameConfigs.LoadDataAsync(nullptr, token);
    co_await AsyncInitializableHelper::InitializeAsync(token);

    try {
        co_await _gdprModule.TryShowAsync(token);
    } catch (const CancelledError& refusal) {
        // A CancelledError out of the consent step counts as a refusal, whatever raised it. No
        // service is started and no save is loaded after it, so a pause while the program quits
        // writes nothing.
        Log::Info("No consent: {}", refusal.what());
        Engine::Current().RequestQuit();
        co_return;
    }

    co_await IDFAPlugin::ShowIDFAIfNeededAsync(token);
    co_await _timeCheatPrevention.InitializeAsync(token);
    // Comes before the save, because LoadSaveAsync looks at the backend's user id to decide
    // whether to request the cloud copy.
    co_await StartServicesAsync(token);
    co_await LoadScenesAsync(token);
    co_await LoadSaveAsync(token);
    _analyticEvents.ApplicationStarted();
    // The second of two calls: this one runs with the scenes and the save loaded, which the first,
    // right after the configs, could not count on.
    co_await AsyncInitializableHelper::InitializeAsync(token);
    if (_options.home) {
        // Not awaited, so this method ends while the switch may still be under way.
        _gameStateController.SwitchToHomeStateAsync(token).Forget();
    } else {
        _gameStateController.SwitchToPlayRunStateAsync(token).Forget();
    }
}

Task<> InitializeState::StartServicesAsync(CancellationToken token) {
    // Each goes on without its service when it stays silent: a player without an account plays all the same.
    co_await InitializeableExtensions::StartServiceAsync(_facebookWrapper, "FacebookWrapper", token);
    co_await InitializeableExtensions::StartServiceAsync(_advertisementManager, "AdvertisementManager", token);
    co_await InitializeableExtensions::StartServiceAsync(_backend, "FirebaseManager", token);
}

Task<> InitializeState::LoadScenesAsync(CancellationToken token) {
    // The run's scene is loaded in either case, and the home scene joins it only with the option
    // that also picks the home room as the first state.
    std::vector<std::string> scenes{_clientConfig.runGame.sceneName};
    if (_options.home) scenes.push_back(_clientConfig.home.sceneName);
    co_await _sceneLoader.LoadScenesAsync(std::move(scenes), &_loadingScreen, token);
}

// Acts on the way into the background only; the return, with `paused` false, saves nothing.
void InitializeState::OnApplicationPause(bool paused) {
    if (paused) SaveProgress();
}

void DeclareInitializeState(Module& module) {
    DeclareGameState<InitializeState>(module, "Client.States.InitializeState").Mark(BindToRootInstaller{});
}

}  // namespace Purrbit
