#include "game/shell/game_types.h"

#include "framework/client/client_module.h"
#include "framework/core/reflection/types.h"
#include "game/home/definitions/home_definitions.h"
#include "game/home/model/home_storage.h"
#include "game/play/model/run_game_storage.h"
#include "game/shell/cats/cat_reward.h"
#include "game/shell/cats/cat_upgrade_definitions.h"
#include "game/shell/cats/cats_storage.h"
#include "game/shell/history/history_model.h"
#include "game/shell/states/initialize_state.h"

namespace Purrbit {
namespace {

/// Part of the type tags in saves and tables.
constexpr std::string_view ModuleName = "GameModule";

}  // namespace

void RegisterGameTypes() {
    ClientModuleExtensions::RegisterClientTypes();
    // In the order of the segments in a new save.
    Types::Register(ModuleName, DeclareHistoryStorage);
    Types::Register(ModuleName, DeclareCatsStorage);
    Types::Register(ModuleName, DeclareRunGameTypes);
    Types::Register(ModuleName, DeclareHomeStorage);
    Types::Register(ModuleName, DeclareCatReward);
    Types::Register(ModuleName, DeclareCatUpgradeTypes);
    Types::Register(ModuleName, DeclareInitializeState);
    Types::Register(ModuleName, DeclareHomeDefinitions);
}

}  // namespace Purrbit
