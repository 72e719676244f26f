/*
 * Zooms the camera between menu and run, and changes the main screen and the run state around the
 * zoom. `PlayCameraMove` does what must happen before it, and `EndCameraMove` what must wait until
 * it is over.
 */
#include "game/play/menu/open_menu_controller.h"

#include "framework/engine/graphics/gfx_utils.h"
#include "framework/ui/screens/i_screen_manager.h"
#include "game/play/scenery/parallax_controller.h"
#include "game/play/state/run_state_controller.h"
#include "game/screens/main/main_screen.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"

namespace Purrbit {
namespace {

constexpr float RunSize = 9;
constexpr float ZoomSeconds = 0.5f;

/// Zoomed out, the planet small. A squatter screen than 16:9 has less height to spare.
float MenuSize() {
    using GfxUtils::AspectRatio;
    return GfxUtils::AspectRatioK(AspectRatio::Aspect_16_9, AspectRatio::Aspect_16_10) <= 0 ? 11.0f : 9.6f;
}

/// The main screen is off the stack while the checkpoint shows, and then the zoom goes on without it.
MainScreen* FindMainScreen(IScreenManager& screens) {
    return screens.IsInStack<MainScreen>() ? screens.GetFromStack<MainScreen>() : nullptr;
}

}  // namespace

OpenMenuController::OpenMenuController(Keyed<Camera, GameCameraType::RunGame> camera, RunStateController& runState,
                                       ParallaxController& parallax, Keyed<Animator, Named("Character")> animator,
                                       IScreenManager& screens)
    : _camera(camera), _runState(runState), _parallax(parallax), _animator(animator), _screens(screens) {
    // The game starts zoomed out, so the first move into a run goes from 11 or 9.6 down to 9.
    _camera.SetOrthographicSize(MenuSize());
}

void OpenMenuController::PlayCameraMove(bool menuState) {
    // A call during a zoom is dropped, not queued, which also keeps `_menuState` unchanged for
    // `EndCameraMove`.
    if (_moving) return;
    // True means leaving the menu for the run, and false coming back to it.
    _menuState = menuState;
    _moving = true;
    _parallax.MoveStaticObjects(_menuState);
    MainScreen* screen = FindMainScreen(_screens);
    if (_menuState) {
        if (screen) screen->SetActiveMenu(false);
    } else {
        // Holds the run state at `WaitMove` for the length of the zoom; `Menu` follows only at its
        // end.
        _runState.SetCurrentState(RunStateType::WaitMove);
        if (screen) {
            screen->SetActivePlay(false);
            screen->SetActiveMenu(true);
        }
    }
    Tweens::To(_camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, _menuState ? RunSize : MenuSize(),
               ZoomSeconds)
        .SetEase(_menuState ? Ease::InQuad : Ease::OutQuad)
        .SetUnscaled()
        .OnComplete(this, &OpenMenuController::EndCameraMove);
}

void OpenMenuController::EndCameraMove() {
    _moving = false;
    if (_menuState) {
        // Looked up again, as the screen may have left the stack during the zoom.
        if (MainScreen* screen = FindMainScreen(_screens)) screen->SetActivePlay(true);
    } else {
        _animator.SetTrigger("Idle");
        _runState.SetCurrentState(RunStateType::Menu);
    }
}

}  // namespace Purrbit
