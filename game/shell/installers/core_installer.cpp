#include "game/shell/installers/core_installer.h"

#include "framework/client/bank/i_bank_item_controller.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/startup/application_pause_handler.h"
#include "framework/client/startup/async_initializable_helper.h"
#include "framework/db/game_configs.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/play/model/run_game_model.h"
#include "game/shell/cats/cat_reward.h"
#include "game/shell/cats/cats_model.h"
#include "game/shell/history/history_model.h"
#include "game/shell/reminders/come_back_notifications_controller.h"
#include "game/shell/scene_ids.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"

namespace Purrbit {
namespace {

struct CoreContainer {
    Handle<Container> container;
};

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
    container.BindInstance(_references.uiCamera).WithId(GameCameraType::UI);

    container.Bind<CatRewardProcessor>().AsInterfaces();
    // In the order of their segments in the save.
    container.Bind<HistoryModel>().AsInterfaces();
    container.Bind<CatsModel>().AsInterfaces();
    container.Bind<RunGameModel>().AsInterfaces();
    container.Bind<ComeBackNotificationsController>().AsInterfaces().Eager();
}

void CoreInstaller::OnInitialize() {
    Container& container = GetContainer();
    AsyncInitializableHelper::QueueAsyncInitializers(container);
    container.Resolve<IPlayerProfileService>().LateResolve(container);
    container.Resolve<IFinanceProcessor>().LateResolve(container);
}

void CoreInstaller::OnApplicationPause(bool paused) {
    for (IApplicationPauseHandler* handler : GetContainer().ResolveAll<IApplicationPauseHandler>())
        handler->OnApplicationPaused(paused);
}

}  // namespace Purrbit
