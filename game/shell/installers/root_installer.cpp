/*
 * Sets up the game in two phases. The bindings come first and run synchronously: the framework's
 * modules, the configuration, the loading screen and the services that outlive scenes.
 * `OnInitialize` then starts a task that initialises the modules one after another and ends by
 * entering the first game state. The whole chain shares one cancellation token, which is cancelled
 * when the installer is disposed.
 */
#include "game/shell/installers/root_installer.h"

#include "framework/assets/assets_module.h"
#include "framework/client/client_module.h"
#include "framework/client/game_states/game_state_machine.h"
#include "framework/client/startup/app_events_listener.h"
#include "framework/client/startup/async_initializable_helper.h"
#include "framework/engine/effects/rt_manager.h"
#include "framework/engine/notifications/notifications_module.h"
#include "framework/ui/screens/i_screen_manager.h"
#include "framework/ui/ui_module.h"
#include "game/services/adverts/appodeal_ads.h"
#include "game/services/analytics/analytics_module.h"
#include "game/services/backend/firebase_manager.h"
#include "game/services/clock/time_cheat_prevention.h"
#include "game/services/main_thread/behaviour_instancer.h"
#include "game/services/social/facebook_wrapper.h"
#include "game/shell/config/client_config.h"
#include "game/shell/consent/gdpr_module.h"
#include "game/shell/loading/loading_screen.h"
#include "game/shell/loading/loading_view.h"
#include "game/shell/profile/default_profile_initializer.h"
#include "game/shell/rate_us/rate_us_controller.h"
#include "game/shell/states/game_state_controller.h"
#include "game/shell/states/initialize_state.h"

namespace Purrbit {
namespace {

// The container holds this component for as long as the game runs, so its object must survive
// scene changes. Without `KeepAcrossScenes` it would go with the scene in which it was created.
TimeCheatPrevention& CreateClock(const std::string& url) {
    SceneObject& object = SceneObject::Create("TimeCheatPrevention");
    object.KeepAcrossScenes();
    return object.AddComponent<TimeCheatPrevention>(TimeCheatPrevention::References{.urlTimespan = url});
}

}  // namespace

void RootInstaller::OnInstallBindings() {
    Container& container = S();
    AssetsModuleExtensions::InstallAssetsModule(container);
    UIModuleExtensions::InstallUIModule(container);
    ClientModuleExtensions::InstallClientModule(container);
    AnalyticsModuleExtensions::InstallAnalyticsModule(container);
    NotificationsModuleExtensions::InstallNotificationsModule(container);

    // The holder binds the configuration itself, and the code below reads the same holder's item.
    _references.clientConfig->BindSelf(container);
    container.BindInstance(_references.options);
    container.Bind<DefaultProfileInitializer>().AsInterfaces();

    // `LoadingScreen` takes a reference to this view, so both belong in the same container and
    // live equally long.
    BindFromTemplate<LoadingView>(container, _references.loadingView).Eager();
    container.Bind<LoadingScreen>();
    container.Bind<RateUsController>().AsInterfaces();
    container.Bind<GameStateController>().AsInterfaces();

    const ClientConfig& config = _references.clientConfig->Item();
    // An address in the start options wins over the configured one. If `options.timeUrl` is unset,
    // `config.timeUrl` is used; if it is set, even to an empty string, the configured one is
    // ignored.
    container.BindInstance(CreateClock(_references.options.timeUrl.value_or(config.timeUrl))).AsInterfaces();
    BindFromTemplate<RtManager>(container, _references.rtManager).Eager();
    BindFromTemplate<GDPRModule>(container, _references.gdpr).AsInterfaces().Eager();
    BindNewComponent<AppEventsListener>(container).Eager();
    AppodealAds& ads = BehaviourInstancer::SingleInstance<AppodealAds>();
    // The instance comes from `BehaviourInstancer` and not from the container, so its settings are
    // passed by hand before it is bound.
    ads.Inject(config.ads);
    container.BindInstance(ads).As<IAdvertisementManager>();

    // The single instances that start-up initialises.
    container.BindInstance(FacebookWrapper::Instance());
    container.BindInstance(FirebaseManager::Instance());
}

void RootInstaller::OnInitialize() {
    AsyncInitializableHelper::QueueAsyncInitializers(S());
    // `OnInitialize` cannot wait, so the task runs on by itself; the token is the means to stop
    // it.
    InitializeAsync(_cts.Token()).Forget();
}

// Each step is awaited before the next begins, so a later module can rely on the earlier ones. If
// a step throws, the rest are skipped and the first state is not entered.
Task<> RootInstaller::InitializeAsync(CancellationToken token) {
    Container& container = S();
    co_await AssetsModuleExtensions::InitializeAssetsAsync(container, token);
    co_await UIModuleExtensions::InitializeUIAsync(container, token);
    co_await ClientModuleExtensions::InitializeClientAsync(container, token);
    co_await AnalyticsModuleExtensions::InitializeAnalyticsAsync(container, token);
    // Not awaited: start-up is over once the state machine has been told to enter the state,
    // however long that state takes.
    container.Resolve<IGameStateMachine>().EnterAsync<InitializeState>(token).Forget();
}

}  // namespace Purrbit
