/*
 * Fills the scenes of start-up with their objects. The start scene gets an entry point and the
 * empty one nothing at all. The core scene is built from the bottom up: first the camera of the
 * interface, then the shared windows under one parent object, and last the scope's installer,
 * which takes references to all of them together with the loaded tables.
 */
#include "game/scenes/shell/shell_scenes.h"

#include "framework/client/startup/entry_point.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/scenes/home/home_scene.h"
#include "game/scenes/kit/canvases.h"
#include "game/scenes/windows/bank_window.h"
#include "game/scenes/windows/message_window.h"
#include "game/scenes/windows/notes_window.h"
#include "game/scenes/windows/purchase_result_window.h"
#include "game/scenes/windows/rate_us_window.h"
#include "game/scenes/windows/settings_window.h"
#include "game/shell/installers/core_installer.h"
#include "platform/render/camera.h"
#include "platform/scene/scope.h"

namespace Purrbit::ShellScenes {

void BuildStartScene(Scene& scene) {
    scene.CreateObject("EntryPoint").AddComponent<EntryPoint>();
}

void BuildEmptyScene(Scene&) {}

void BuildCoreScene(Scene& scene) {
    auto& camera = scene.CreateObject("UiCamera").AddComponent<Camera>();
    // The mask holds a single layer, so objects on other layers stay out of this camera's picture.
    camera.SetCullingMask(LayerBit(Layers::Interface));
    camera.SetDepth(1);
    SceneObject& views = scene.CreateObject("Core views");
    // One call makes both the sliding window and its page, so the result is kept and its two views
    // are passed on below.
    const NotesWindow notes = BuildNotesWindow(views);
    const CoreWindows windows{.message = BuildMessageWindow(views),
                              .bank = BuildBankWindow(views),
                              .bankOffer = BuildBankOfferWindow(views),
                              .settings = BuildSettingsWindow(views),
                              .rateUs = BuildRateUsWindow(views),
                              .notes = notes.view,
                              .history = notes.history,
                              .purchaseResult = BuildPurchaseResultWindow(views)};
    // The tables are shared as pointers to const: those who get them from the installer can read
    // them but not change them.
    Scope::AddTo(scene).AddComponent<CoreInstaller>(
        {.uiCamera = camera,
         .windows = windows,
         .homeViews = BuildHomeViews(views),
         .skinsStorage = std::make_shared<const CatDefinitions>(CatDefinitions::Load()),
         .planets = std::make_shared<const PlanetDefinitions>(PlanetDefinitions::Load())});
}

}  // namespace Purrbit::ShellScenes
