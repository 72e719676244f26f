/*
 * Switches the view's whole object on and off and passes progress on to its bar.
 */
#include "game/shell/loading/loading_screen.h"

#include "game/shell/loading/loading_view.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

void LoadingScreen::Show() {
    // Reset before the object appears, so that no earlier value is seen.
    _view.SetProgress(0);
    _view.Object().SetActive(true);
}

void LoadingScreen::Hide() {
    _view.Object().SetActive(false);
}

void LoadingScreen::Report(float value) {
    _view.SetProgress(value);
}

}  // namespace Purrbit
