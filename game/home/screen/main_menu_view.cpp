/*
 * Switches the menu's scene object on and off, and turns button clicks into handler calls.
 */
#include "game/home/screen/main_menu_view.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/controls/button.h"

namespace Purrbit {

void MainMenuView::Show() {
    Object().SetActive(true);
}

void MainMenuView::Hide() {
    Object().SetActive(false);
}

void MainMenuView::Awake() {
    Hide();
    // The handler is read at click time, so it may be assigned after Awake.
    _connections.push_back(_scene.btPlay.Clicked.Subscribe([this] {
        if (PlayClick) PlayClick();
    }));
    _connections.push_back(_scene.btCustomize.Clicked.Subscribe([this] {
        if (CustomizeClick) CustomizeClick();
        Hide();
    }));
}

}  // namespace Purrbit
