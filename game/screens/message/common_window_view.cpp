/*
 * Puts the two texts on the window, and turns a click on one of its close buttons into the single
 * CloseClick event.
 */
#include "game/screens/message/common_window_view.h"

#include "framework/ui/effects/ui_blur_texture.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"

namespace Purrbit {

void CommonWindowView::SetTextValues(std::string text, std::string buttonText) {
    _references.textArea.SetText(std::move(text));
    _references.txtButton.SetText(std::move(buttonText));
}

void CommonWindowView::BlurScreen() {
    _references.imgBlur.BlurScreen();
}

void CommonWindowView::InitializeView() {
    for (const Handle<Button>& button : _references.btClose) {
        // An empty handle is skipped, so the list may have gaps.
        if (button) button->Clicked.Subscribe(this, [this] { CloseClick.Raise(); });
    }
}

}  // namespace Purrbit
