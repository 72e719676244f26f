// The first game state: it runs the start-up from the loading screen to the hand-over to the run. It stays for the
// whole run of the program, and saves the profile, with its cloud copy, whenever the game goes to the background.
#pragma once

#include "framework/client/game_states/game_state.h"
#include "game/shell/purrbit.h"
#include "platform/container/contracts.h"

namespace Quorvel {
class AppEventsListener;
class IAssetProvider;
class IGameConfigs;
class IPlayerProfileService;
class ISceneLoader;
class ITimeCheatPrevention;
class Module;
}  // namespace Quorvel

namespace Purrbit {

class AnalyticEvents;
class FacebookWrapper;
class IAdvertisementManager;
class IBackendService;
class IGameStateController;
class IGDPRModule;
class LoadingScreen;
struct ClientConfig;
struct GameOptions;

class InitializeState final : public IGameState, public IEnterState, public Tracked {
public:
    InitializeState(IGameStateController& gameStateController, IGDPRModule& gdprModule, LoadingScreen& loadingScreen,
                    IGameConfigs& gameConfigs, IPlayerProfileService& playerProfileService,
                    ITimeCheatPrevention& timeCheatPrevention, IAssetProvider& assetProvider, ISceneLoader& sceneLoader,
                    const ClientConfig& clientConfig, IAdvertisementManager& advertisementManager,
                    AnalyticEvents& analyticEvents, FacebookWrapper& facebookWrapper, IBackendService& backend,
                    AppEventsListener& appEventsListener, const GameOptions& options);

    /// Ends once the switch to the run, or to the home room, has begun, or once the program has been asked to quit for
    /// want of consent.
    Task<> OnEnterAsync(CancellationToken token) override;
    Task<> OnExitAsync(CancellationToken) override { co_return; }

private:
    Task<> StartServicesAsync(CancellationToken token);
    Task<> LoadScenesAsync(CancellationToken token);
    Task<> LoadSaveAsync(CancellationToken token);

    void OnApplicationPause(bool paused);
    void SaveProgress();

    IGameStateController& _gameStateController;
    IGDPRModule& _gdprModule;
    LoadingScreen& _loadingScreen;
    IGameConfigs& _gameConfigs;
    IPlayerProfileService& _playerProfileService;
    ITimeCheatPrevention& _timeCheatPrevention;
    IAssetProvider& _assetProvider;
    ISceneLoader& _sceneLoader;
    const ClientConfig& _clientConfig;
    IAdvertisementManager& _advertisementManager;
    AnalyticEvents& _analyticEvents;
    FacebookWrapper& _facebookWrapper;
    /// Its current user is the one whose cloud copy counts.
    IBackendService& _backend;
    const GameOptions& _options;
    /// Until the profile has loaded, a pause saves nothing.
    bool _saveIsLoaded = false;
};

/// Declares the state, so that the client module binds it in the project's container.
void DeclareInitializeState(Module& module);

}  // namespace Purrbit
