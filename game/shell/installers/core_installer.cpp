/*
 * Binds what the core scene offers in one pass: tables and camera first, then each window's view
 * with its screen, then the home views, and last the models. The container is published through
 * `S()` before the first binding. Only after the bindings does `OnInitialize` queue the
 * asynchronous initialisers and hand the container to the profile and finance services. Pause
 * events are passed to whatever is bound as a pause handler at that moment.
 */
#include "game/shell/installers/core_installer.h"

#include "framework/client/bank/i_bank_item_controller.h"
#include "framework/client/bank/ui/i_bank_item_view_factory.h"
#include "framework/client/bank/ui/iap_purchase_status_screen.h"
#include "framework/client/bank/ui/iap_purchase_status_view.h"
#include "framework/client/core/core_config.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/sound/i_sound_service.h"
#include "framework/client/startup/application_pause_handler.h"
#include "framework/client/startup/async_initializable_helper.h"
#include "framework/db/game_configs.h"
#include "game/home/model/home_model.h"
#include "game/home/screen/home_windows.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/play/model/run_game_model.h"
#include "game/screens/bank/bank_offer_screen.h"
#include "game/screens/bank/bank_offer_view.h"
#include "game/screens/bank/bank_screen.h"
#include "game/screens/bank/bank_view.h"
#include "game/screens/message/common_window_screen.h"
#include "game/screens/message/common_window_view.h"
#include "game/screens/notes/history_view.h"
#include "game/screens/notes/note_screen.h"
#include "game/screens/notes/note_view.h"
#include "game/screens/rate_us/rate_us_screen.h"
#include "game/screens/rate_us/rate_us_view.h"
#include "game/screens/settings/settings_screen.h"
#include "game/screens/settings/settings_view.h"
#include "game/services/backend/backend_service.h"
#include "game/shell/cats/cat_reward.h"
#include "game/shell/cats/cats_model.h"
#include "game/shell/history/history_model.h"
#include "game/shell/rate_us/rate_us_controller.h"
#include "game/shell/reminders/come_back_notifications_controller.h"
#include "game/shell/scene_ids.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"

namespace Purrbit {
namespace {

// Kept as the engine's instance, so that `S()` can find the container without being given a scope.
// The handle does not own the container and tests false once that is gone, so callers of `S()`
// must check it.
struct CoreContainer {
    Handle<Container> container;
};

/// The view as that instance, and the screen as itself and its interfaces.
template <class Screen, class View>
void BindWindow(Container& container, View& view) {
    // The view already exists and is bound as it is, while the screen is left for the container to
    // construct. `View` is deduced from the argument, so a call names only the screen.
    container.BindInstance(view);
    container.Bind<Screen>().AsSelfAndInterfaces();
}

template <class T>
void BindTable(Container& container, const Asset<T>& table) {
    // A table is never changed; the container only hands out what it holds as changeable.
    container.BindInstance(const_cast<T&>(*table));
}

}  // namespace

Handle<Container> CoreInstaller::S() {
    return Engine::Instance<CoreContainer>().container;
}

void CoreInstaller::OnInstallBindings() {
    Container& container = GetContainer();
    Engine::Instance<CoreContainer>().container = Handle(container);

    BindTable(container, _references.skinsStorage);
    BindTable(container, _references.planets);
    // The id tells this camera from those of the home room and the run, which have ids of their
    // own in `GameCameraType`.
    container.BindInstance(_references.uiCamera).WithId(GameCameraType::UI);

    const CoreWindows& windows = _references.windows;
    BindWindow<CommonWindowScreen>(container, windows.message);
    BindWindow<SettingsScreen>(container, windows.settings);
    // Only the view is bound, because no screen is paired with it here.
    container.BindInstance(windows.history);
    BindWindow<NoteScreen>(container, windows.notes);
    BindWindow<RateUsScreen>(container, windows.rateUs);
    BindWindow<BankScreen>(container, windows.bank);
    BindWindow<IAPPurchaseStatusScreen>(container, windows.purchaseResult);
    BindWindow<BankOfferScreen>(container, windows.bankOffer);
    BindHomeViews(container, _references.homeViews);
    // The settings and bank screens are named as types here, so the home room can be given its
    // windows by whoever fills the container. Both screens are bound above.
    container.BindShared(std::make_shared<HomeWindows>(HomeWindows::Of<SettingsScreen, BankScreen>()));

    container.Bind<CatRewardProcessor>().AsInterfaces();
    // In the order of their segments in the save.
    container.Bind<HistoryModel>().AsInterfaces();
    // Bound by interface alone, like the other models: code asks for what a model does, and not
    // for its class.
    container.Bind<CatsModel>().AsInterfaces();
    container.Bind<RunGameModel>().AsInterfaces();
    // Bound even when the room is not loaded, so that its segment of the save is never dropped.
    container.Bind<HomeModel>().AsInterfaces();
    // `OnApplicationPause` finds this controller through `IApplicationPauseHandler`. Nothing in
    // this installer asks for it by name, so it is made eagerly and not on first request.
    container.Bind<ComeBackNotificationsController>().AsInterfaces().Eager();
}

void CoreInstaller::OnInitialize() {
    Container& container = GetContainer();
    AsyncInitializableHelper::QueueAsyncInitializers(container);
    // Both services get the container only now, when its bindings are complete, so that they can
    // resolve what was bound above.
    container.Resolve<IPlayerProfileService>().LateResolve(container);
    container.Resolve<IFinanceProcessor>().LateResolve(container);
}

void CoreInstaller::OnApplicationPause(bool paused) {
    // The handlers hear of both directions: `paused` is true on leaving and false on coming back.
    // They are resolved anew each time, so no list of them has to be kept up to date.
    for (IApplicationPauseHandler* handler : GetContainer().ResolveAll<IApplicationPauseHandler>())
        handler->OnApplicationPaused(paused);
}

}  // namespace Purrbit
