// The game state of the run. Entering it opens the planets that the player has earned, shows the main screen, and wakes
// the run scene in its menu view, dressed for the current planet and cat.
#pragma once

#include "framework/client/game_states/game_state.h"
#include "game/shell/purrbit.h"
#include "game/shell/scene_ids.h"
#include "platform/container/contracts.h"

namespace Platform {
class Camera;
}

namespace Quorvel {
class IScreenManager;
}

namespace Purrbit {

class BuyPlanetController;
class CharacterSkinControl;
class GameControl;
class ISceneRootObject;
class PlanetChangeControl;

class RunGameState final : public Tracked, public IGameState, public IEnterState {
public:
    RunGameState(IScreenManager& screens, PlanetChangeControl& planetChange, GameControl& gameControl,
                 Keyed<Camera, GameCameraType::RunGame> camera, Keyed<ISceneRootObject, SceneType::RunGame> sceneRoot,
                 BuyPlanetController& buyPlanet, CharacterSkinControl& skinControl)
        : _screens(screens),
          _planetChange(planetChange),
          _gameControl(gameControl),
          _camera(camera),
          _sceneRoot(sceneRoot),
          _buyPlanet(buyPlanet),
          _skinControl(skinControl) {}

    Task<> OnEnterAsync(CancellationToken token) override;
    Task<> OnExitAsync(CancellationToken token) override;

private:
    IScreenManager& _screens;
    PlanetChangeControl& _planetChange;
    GameControl& _gameControl;
    Camera& _camera;
    ISceneRootObject& _sceneRoot;
    BuyPlanetController& _buyPlanet;
    CharacterSkinControl& _skinControl;
};

}  // namespace Purrbit
