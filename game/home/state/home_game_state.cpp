/*
 * Enters and leaves the home room in mirrored order: the scene and camera are on before the screen
 * shows, and go off only after it has been hidden.
 */
#include "game/home/state/home_game_state.h"

#include "framework/ui/screens/i_screen_manager.h"
#include "game/home/items/home_items_controller.h"
#include "game/home/screen/home_screen.h"
#include "game/shell/scene_root_object.h"
#include "platform/render/camera.h"

namespace Purrbit {

Task<> HomeGameState::OnEnterAsync(CancellationToken) {
    _sceneRoot.EnableScene();
    _camera.Object().SetActive(true);
    co_await _screens.ShowAsync<HomeScreen>();
    // Runs only after the screen's show has completed.
    _items.InitItems();
}

Task<> HomeGameState::OnExitAsync(CancellationToken) {
    co_await _screens.HideAsync<HomeScreen>();
    _camera.Object().SetActive(false);
    _sceneRoot.DisableScene();
}

}  // namespace Purrbit
