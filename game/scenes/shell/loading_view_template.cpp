/*
 * Builds the loading screen on the template's own root: a canvas, the sky, the pictures and a
 * labelled progress bar, whose slider goes to the view that drives it.
 */
#include "game/scenes/kit/canvases.h"
#include "game/scenes/kit/controls.h"
#include "game/scenes/shell/shell_views.h"
#include "game/shell/loading/loading_view.h"
#include "platform/assets/sprites.h"

namespace Purrbit::ShellViews {
namespace {

void BuildLoadingView(SceneObject& root) {
    using namespace Kit;
    MakeCanvas(root, ViewOrder::Loading);
    AddLayer(root, "Sky").AddComponent<SpriteImage>(Sprites::Get("loading_sky")).SetRaycastTarget(false);

    // The clouds and the bar are placed from the bottom edge, so they keep their distance from it
    // on a screen of any height.
    AddPicture(root, "loading_clouds", {0, 180, Anchors::Bottom}, {1580, 550});
    AddPicture(root, "loading_picture", {0, 200});
    AddPicture(root, "loading_title", {0, -420});

    const ProgressBar bar = AddProgressBar(root, "Progress", {0, 260, Anchors::Bottom}, 640);
    AddText(bar.slider.Object(), "Label",
            {.term = "Loading/Label", .at = {0, 70}, .box = {600, 60}, .size = 40, .ink = Ink::Outlined});
    root.AddComponent<Purrbit::LoadingView>({.slider = bar.slider});
    // An instance has to be activated before it can be seen.
    root.SetActive(false);
}

}  // namespace

Template LoadingView() {
    return Templates::Register("LoadingView", BuildLoadingView);
}

}  // namespace Purrbit::ShellViews
