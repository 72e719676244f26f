// The game state of the run. Entering it shows the main screen and wakes the run scene in its menu view.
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
    RunGameState(Keyed<Camera, GameCameraType::RunGame> camera, Keyed<ISceneRootObject, SceneType::RunGame> sceneRoot)
        : _camera(camera), _sceneRoot(sceneRoot) {}

    Task<> OnEnterAsync(CancellationToken token) override;
    Task<> OnExitAsync(CancellationToken token) override;

private:
    Camera& _camera;
    ISceneRootObject& _sceneRoot;
};

}  // namespace Purrbit
