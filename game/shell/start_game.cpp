/*
 * Registers everything that is later looked up by name, and only then loads the first scene. Types
 * come first, then the level templates, the configuration, the views and the shop's tiles, and
 * after them the project's template with the root installer. The scenes are registered as builder
 * functions under names from the configuration, so building is put off until a scene is loaded.
 */
#include "game/shell/start_game.h"

#include "framework/engine/effects/blur_shader.h"
#include "framework/engine/effects/rt_manager.h"
#include "game/scenes/home/home_scene.h"
#include "game/scenes/objects/level_templates.h"
#include "game/scenes/run/run_scene.h"
#include "game/scenes/shell/shell_scenes.h"
#include "game/scenes/shell/shell_views.h"
#include "game/scenes/windows/bank_window.h"
#include "game/shell/config/client_config.h"
#include "game/shell/game_types.h"
#include "game/shell/installers/root_installer.h"
#include "platform/assets/asset_folder.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scope.h"

namespace Purrbit {
namespace {

// The lambda runs when the template is built, so the blur material is made then and not at
// registration.
Template RtManagerTemplate() {
    return Templates::Register("RtManager",
                               [](SceneObject& root) { root.AddComponent<RtManager>({BlurShader::MakeMaterial()}); });
}

}  // namespace

void StartGame(const GameOptions& options) {
    RegisterGameTypes();
    // Before the planet table, whose levels name them.
    RegisterLevelTemplates();
    const Asset<ClientConfigHolder> config = ClientConfigHolder::Load(AssetFolder::Path("config/client_config.json"));
    // Refers into the asset that `config` holds, and is used only within this function.
    const CoreConfig& scenes = config->Item().core;

    ShellViews::RegisterGDPRView();
    // The shop's table names its tiles, and the tables load during start-up.
    BankTemplates::Register();
    // Captured by value, because the builder is kept beyond this call, while `options` is the
    // caller's and `config` is a local. The template calls in the capture list run at once, so
    // those templates are registered before this one.
    Templates::Register(Scope::ProjectTemplate,
                        [options, config, rtManager = RtManagerTemplate(), gdpr = ShellViews::GDPRModule(),
                         loadingView = ShellViews::LoadingView()](SceneObject& root) {
                            root.AddComponent<RootInstaller>({.options = options,
                                                              .clientConfig = config,
                                                              .rtManager = rtManager,
                                                              .gdpr = gdpr,
                                                              .loadingView = loadingView});
                        });

    Scenes().Register(scenes.initializeSceneName, ShellScenes::BuildStartScene);
    Scenes().Register(scenes.emptySceneName, ShellScenes::BuildEmptyScene);
    Scenes().Register(scenes.uiSceneName, ShellScenes::BuildCoreScene);
    // The run and the home room are told the core scene's name, copied into the lambda as a string
    // of its own, since `scenes` is gone by the time they are built.
    Scenes().Register(config->Item().runGame.sceneName,
                      [core = scenes.uiSceneName](Scene& scene) { BuildRunScene(scene, core); });
    Scenes().Register(config->Item().home.sceneName,
                      [core = scenes.uiSceneName](Scene& scene) { BuildHomeScene(scene, core); });
    // Comes last, because loading needs the registrations above. The other scenes are only
    // registered here.
    Scenes().Load(scenes.initializeSceneName);
}

}  // namespace Purrbit
