/*
 * Brings the run scene up behind the main screen and takes it down again, with the screen first in
 * both directions.
 */
#include "game/play/run_game_state.h"

#include "framework/ui/screens/i_screen_manager.h"
#include "game/play/cat/character_skin_control.h"
#include "game/play/control/game_control.h"
#include "game/play/planets/buy_planet_controller.h"
#include "game/play/planets/planet_change_control.h"
#include "game/screens/main/main_screen.h"
#include "game/shell/scene_root_object.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

Task<> RunGameState::OnEnterAsync(CancellationToken) {
    // Comes first, so that the screen and the planet control start with the newly opened planets.
    _buyPlanet.TryOpenPlanets();
    co_await _screens.ShowAsync<MainScreen>();
    _sceneRoot.EnableScene();
    _camera.Object().SetActive(true);
    // The controls start after the scene root and camera are on.
    _planetChange.Starting();
    _gameControl.Starting();
    _skinControl.SetCatSkin();
}

Task<> RunGameState::OnExitAsync(CancellationToken) {
    // Awaited, so the scene stays on until the screen has been hidden.
    co_await _screens.HideAsync<MainScreen>();
    _camera.Object().SetActive(false);
    _sceneRoot.DisableScene();
}

}  // namespace Purrbit
