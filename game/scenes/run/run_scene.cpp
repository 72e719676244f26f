#include "game/scenes/run/run_scene.h"

#include "game/play/run_game_installer.h"
#include "game/scenes/kit/canvases.h"
#include "game/shell/scene_root_object.h"
#include "platform/render/camera.h"
#include "platform/scene/scope.h"

namespace Purrbit {

void BuildRunScene(Scene& scene, const std::string& coreScene) {
    auto& camera = scene.CreateObject("RunCamera").AddComponent<Camera>();
    camera.SetCullingMask(LayerBit(Layers::World));
    auto& root = scene.CreateObject("Run").AddComponent<SceneRootObject>();
    Scope::AddTo(scene, coreScene).AddComponent<RunGameInstaller>({.mainCamera = camera, .sceneRootObject = root});
}

}  // namespace Purrbit
