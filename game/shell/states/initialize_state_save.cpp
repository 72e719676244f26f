// The choice between the local save and the cloud's copy at start-up, and the saves at every pause.
#include "framework/client/profile/i_player_profile_service.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/play/model/run_game_model.h"
#include "game/services/backend/backend_service.h"
#include "game/services/backend/cloud_copy_guard.h"
#include "game/shell/installers/core_installer.h"
#include "game/shell/states/initialize_state.h"
#include "platform/container/container.h"
#include "platform/runtime/log.h"

namespace Purrbit {
namespace {

/// The run's total progress in a document; one without a run segment has not begun.
CloudCopyGuard::ProgressOf ProgressInTheRun() {
    const Handle<Container> core = CoreInstaller::S();
    const PlanetDefinitions& planets = core->Resolve<PlanetDefinitions>();
    return [&planets](const ProfileStorage& document) {
        const auto run = document.FindSegment<RunGameStorage>();
        return RunGameModel::TotalProgressOf(run ? *run : RunGameStorage(), planets);
    };
}

}  // namespace

Task<> InitializeState::LoadSaveAsync(CancellationToken token) {
    Log::Info("LoadSaveAsync");
    const bool hasLocalSave = _playerProfileService.ReadLocalFile();
    const CloudCopyGuard guard(_playerProfileService, ProgressInTheRun());
    if (!guard.MustRequest(hasLocalSave, _backend.UserId().has_value())) {
        Log::Info("LoadSaveAsync: use local save");
    } else {
        Log::Info("LoadSaveAsync: request remote save");
        co_await guard.RequestAsync(_backend.Storage(), token);
    }
    _playerProfileService.Load();
    _saveIsLoaded = true;
}

void InitializeState::SaveProgress() {
    if (!_saveIsLoaded) return;
    _playerProfileService.Save();
    _backend.Storage().UploadFile(_playerProfileService.ExportForRemote());
}

}  // namespace Purrbit
