/*
 * Builds the popup for a purchase's outcome: one panel with a group for success, a group for
 * failure and two buttons that close it, all passed to the view on the canvas.
 */
#include "game/scenes/windows/purchase_result_window.h"

#include "framework/client/bank/ui/iap_purchase_status_view.h"
#include "game/scenes/kit/windows.h"

namespace Purrbit {

IAPPurchaseStatusView& BuildPurchaseResultWindow(SceneObject& parent) {
    SceneObject& canvas = Kit::AddCanvas(parent, "PurchaseResult", ViewOrder::PurchaseResult);
    UIBlurTexture& blur = Kit::AddBlurredBackdrop(canvas);
    SceneObject& panel = Kit::AddPanel(canvas, "Panel", {.size = {820, 560}, .peek = Kit::Peek::Happy});
    Button& close = Kit::AddCloseButton(panel, "btPurchaseClose");

    // This group and the failed one have the same place and size, so they would overlap if both
    // were active. The view gets the two objects to switch between them.
    SceneObject& ok = Kit::AddGroup(panel, "Ok", {0, 60}, {700, 300});
    Kit::AddPicture(ok, "ui_badge_check", {0, 70}, 1.2f);
    Kit::AddText(ok, "txtOk", {.term = "Purchase/Ok", .at = {0, -80}, .box = {680, 110}, .size = 60});

    SceneObject& failed = Kit::AddGroup(panel, "Failed", {0, 60}, {700, 300});
    Kit::AddText(failed, "txtFailed", {.term = "Purchase/Failed", .at = {0, 0}, .box = {680, 240}, .size = 50});

    // It joins the cross in the view's list of closing buttons, whatever the outcome.
    const Kit::WideButton button =
        Kit::AddWideButton(panel, "btPurchaseOk", {.term = "Purchase/Close", .at = {0, 110, Anchors::Bottom}});
    return canvas.AddComponent<IAPPurchaseStatusView>(
        {.pOk = ok, .pFailed = failed, .btClose = {close, button.button}, .imgBlur = blur});
}

}  // namespace Purrbit
