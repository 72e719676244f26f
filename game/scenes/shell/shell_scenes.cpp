#include "game/scenes/shell/shell_scenes.h"

#include "framework/client/startup/entry_point.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/scenes/kit/canvases.h"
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
    camera.SetCullingMask(LayerBit(Layers::Interface));
    camera.SetDepth(1);
    Scope::AddTo(scene).AddComponent<CoreInstaller>(
        {.uiCamera = camera,
         .skinsStorage = std::make_shared<const CatDefinitions>(CatDefinitions::Load()),
         .planets = std::make_shared<const PlanetDefinitions>(PlanetDefinitions::Load())});
}

}  // namespace Purrbit::ShellScenes
