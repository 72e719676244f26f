#include "game/play/run_game_state.h"

#include "game/shell/scene_root_object.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

Task<> RunGameState::OnEnterAsync(CancellationToken) {
    _sceneRoot.EnableScene();
    _camera.Object().SetActive(true);
    co_return;
}

Task<> RunGameState::OnExitAsync(CancellationToken) {
    _camera.Object().SetActive(false);
    _sceneRoot.DisableScene();
    co_return;
}

}  // namespace Purrbit
