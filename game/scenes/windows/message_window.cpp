/*
 * Builds the message window: a blurred backdrop and a panel with a cross, a text and one button,
 * all handed to the view on the canvas.
 */
#include "game/scenes/windows/message_window.h"

#include "game/scenes/kit/windows.h"
#include "game/screens/message/common_window_view.h"

namespace Purrbit {

CommonWindowView& BuildMessageWindow(SceneObject& parent) {
    SceneObject& canvas = Kit::AddCanvas(parent, "CommonWindow", ViewOrder::Message);
    UIBlurTexture& blur = Kit::AddBlurredBackdrop(canvas);
    SceneObject& panel =
        Kit::AddPanel(canvas, "Panel", {.titleTerm = "Window/Title", .size = {860, 640}, .peek = Kit::Peek::Sad});
    Button& close = Kit::AddCloseButton(panel);
    // Neither this text nor the button's caption has a term; both go to the view as labels to
    // fill.
    Label& text = Kit::AddText(panel, "txtMessage", {.at = {0, 50}, .box = {720, 260}, .size = 48});
    const Kit::WideButton ok = Kit::AddWideButton(panel, "btOk", {.at = {0, 140, Anchors::Bottom}});
    // The cross and the wide button are in one list, so the view treats both as ways to close.
    return canvas.AddComponent<CommonWindowView>(
        {.btClose = {close, ok.button}, .textArea = text, .txtButton = ok.caption, .imgBlur = blur});
}

}  // namespace Purrbit
