// Zooms the run's camera between the menu view and the run view, and takes the run to `Menu` on the way out.
#pragma once

#include "game/shell/purrbit.h"
#include "game/shell/scene_ids.h"
#include "platform/container/contracts.h"
#include "platform/runtime/handle.h"

namespace Platform {
class Animator;
class Camera;
}  // namespace Platform

namespace Quorvel {
class IScreenManager;
}

namespace Purrbit {

class ParallaxController;
class RunStateController;

class OpenMenuController final : public Tracked {
public:
    OpenMenuController(Keyed<Camera, GameCameraType::RunGame> camera, RunStateController& runState,
                       ParallaxController& parallax, Keyed<Animator, Named("Character")> animator,
                       IScreenManager& screens);

    /// True zooms in to the run view, false out to the menu. A request made during a zoom is dropped.
    void PlayCameraMove(bool menuState);
    /// True during a zoom.
    bool ReturnMovingState() const { return _moving; }

private:
    void EndCameraMove();

    Camera& _camera;
    RunStateController& _runState;
    ParallaxController& _parallax;
    Animator& _animator;
    IScreenManager& _screens;
    bool _menuState = false;
    bool _moving = false;
};

}  // namespace Purrbit
