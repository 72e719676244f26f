/*
 * Builds the containers of the project and of scenes, and ties their steps to scene events.
 * `AddTo` only subscribes, so a scene's bindings are made once its builder has returned, whereas
 * `Project` goes through the same steps itself on a sleeping object. Parent containers are looked
 * up among loaded scenes, so a parent scene has to be loaded first.
 */
#include "platform/scene/scope.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"

namespace Platform {
namespace {

struct ProjectScope {
    Handle<Scope> scope;
};

Container& ContainerOf(const std::string& sceneName) {
    for (const Scene* scene : Scenes().Loaded()) {
        if (scene->Name() != sceneName) continue;
        // Takes the first scope found, on an inactive object too. A scene of that name without a
        // scope is passed over.
        for (Scope* scope : scene->FindComponents<Scope>(Search::IncludeInactive)) return scope->GetContainer();
    }
    throw StateError(fmt::format("No scene '{}' with a scope is loaded.", sceneName));
}

}  // namespace

Container& Installer::GetContainer() const {
    auto* scope = Object().GetComponent<Scope>();
    if (!scope) throw StateError(fmt::format("The installer on '{}' is not on a scope's object.", Object().Path()));
    return scope->GetContainer();
}

Container& Scope::Project() {
    Handle<Scope>& project = Engine::Instance<ProjectScope>().scope;
    if (project) return project->_container;

    SceneObject& object = Templates::Get(ProjectTemplate).InstantiateAsleep();
    object.KeepAcrossScenes();
    object.SetSiblingIndex(0);
    Scope& scope = object.AddComponent<Scope>(nullptr);
    // Recorded before the installers run, so one that asks for `Project()` gets this container and
    // does not start a second.
    project = scope;
    Scenes().Surviving().Unloading.Subscribe(&scope, [&scope] { scope._container.Dispose(); });

    scope.Install();
    object.InjectComponents(scope._container);
    scope._container.CreateEagerInstances();
    object.Wake();
    scope._container.Initialize();
    return scope._container;
}

SceneObject& Scope::AddTo(Scene& scene, const std::string& parentScene) {
    Container& parent = parentScene.empty() ? Project() : ContainerOf(parentScene);
    SceneObject& object = scene.CreateObject("Scope");
    // First in the scene means deleted last, so the services outlive the components that use them.
    object.SetSiblingIndex(0);
    Scope& scope = object.AddComponent<Scope>(&parent);

    // Waits for `Built` because the builder adds its installers to the returned object only after
    // this call.
    scene.Built.Subscribe(&scope, [&scope, &scene] {
        scope.Install();
        scene.InjectComponents(scope._container);
        scope._container.CreateEagerInstances();
    });
    scene.Woken.Subscribe(&scope, [&scope] { scope._container.Initialize(); });
    scene.Unloading.Subscribe(&scope, [&scope] { scope._container.Dispose(); });
    return object;
}

void Scope::Install() {
    // The scope binds itself first, since `BindFromTemplate` and `BindNewComponent` resolve it to
    // find the object they build on.
    _container.BindInstance(*this);
    for (Installer* installer : Object().GetComponents<Installer>()) installer->InstallBindings();
}

}  // namespace Platform
