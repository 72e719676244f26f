// The game state of the home room. Entering it wakes the room, shows the home screen and lays out the room's items;
// leaving it hides the screen and puts the room to sleep again.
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

class IHomeItemsController;
class ISceneRootObject;

class HomeGameState final : public Tracked, public IGameState, public IEnterState {
public:
    HomeGameState(IScreenManager& screens, Keyed<Camera, GameCameraType::Home> camera,
                  Keyed<ISceneRootObject, SceneType::Home> sceneRoot, IHomeItemsController& items)
        : _screens(screens), _camera(camera), _sceneRoot(sceneRoot), _items(items) {}

    Task<> OnEnterAsync(CancellationToken token) override;
    Task<> OnExitAsync(CancellationToken token) override;

private:
    IScreenManager& _screens;
    Camera& _camera;
    ISceneRootObject& _sceneRoot;
    IHomeItemsController& _items;
};

}  // namespace Purrbit
