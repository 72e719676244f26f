/*
 * Keeps the scene builders, the open scenes, and queues of what waits to start or be destroyed. A
 * load runs a builder into a scene held apart, then lists, wakes and announces it. Through the
 * engine's frame phases, starts feed the two call lists, the lists run the updates, and the
 * destroy phase empties the queues of the doomed. Queues and lists hold handles, so whatever has
 * gone in the meantime is skipped. Shutdown ends the loaded scenes first and the surviving objects
 * last.
 */
#include "platform/scene/scene_manager.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/tasks.h"

namespace Platform {
namespace {

int CountDescendants(const SceneObject& object) {
    int count = object.ChildCount();
    for (int i = 0; i < object.ChildCount(); ++i) count += CountDescendants(object.Child(i));
    return count;
}

}  // namespace

SceneManager& Scenes() {
    return Engine::Instance<SceneManager>();
}

SceneManager::SceneManager()
    : _surviving(std::make_unique<Scene>("Surviving")), _prototypes(std::make_unique<Scene>("Prototypes")) {
    // A new child takes its activity from its parent, whose flag starts out false, so without this
    // nothing created among the surviving objects would be active.
    _surviving->_root->Wake();

    Engine& engine = Engine::Current();
    Own(engine.On(FramePhase::Start, [this] { RunStarts(); }));
    Own(engine.On(FramePhase::Update, [this] { _updates.Run(); }));
    Own(engine.On(FramePhase::LateUpdate, [this] { _lateUpdates.Run(); }));
    Own(engine.On(FramePhase::Destroy, [this] { RunDestruction(); }));
    engine.PauseChanged.Subscribe(
        this, [this](bool paused) { Broadcast([=](Component& to) { to.OnApplicationPause(paused); }); });
    engine.FocusChanged.Subscribe(
        this, [this](bool focused) { Broadcast([=](Component& to) { to.OnApplicationFocus(focused); }); });
    engine.Quitting.Subscribe(this, [this] { Broadcast([](Component& to) { to.OnApplicationQuit(); }); });
    engine.ShuttingDown.Subscribe(this, &SceneManager::ShutDown);
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
    _builders[std::move(name)] = std::move(builder);
}

Scene& SceneManager::Load(const std::string& name, LoadMode mode) {
    if (Engine::Current().IsInFrame()) throw StateError("Inside a frame, scenes are loaded with LoadAsync.");
    return LoadNow(name, mode);
}

Task<> SceneManager::LoadAsync(std::string name, LoadMode mode, std::function<void(float)> progress,
                               CancellationToken token) {
    if (progress) progress(0);
    co_await Tasks::NextFrame(token);
    LoadNow(name, mode);
    if (progress) progress(1);
}

std::vector<Scene*> SceneManager::Loaded() const {
    std::vector<Scene*> scenes(_loaded.size());
    std::ranges::transform(_loaded, scenes.begin(), &std::unique_ptr<Scene>::get);
    return scenes;
}

Scene& SceneManager::Active() {
    if (_building) return *_building;
    return _loaded.empty() ? Surviving() : *_loaded.front();
}

Scene& SceneManager::Surviving() {
    if (!_surviving) throw StateError("The engine is shutting down.");
    return *_surviving;
}

int SceneManager::ObjectCount() const {
    int count = _surviving ? CountDescendants(*_surviving->_root) : 0;
    for (const auto& scene : _loaded) count += CountDescendants(*scene->_root);
    return count;
}

Scene& SceneManager::LoadNow(const std::string& name, LoadMode mode) {
    const auto builder = _builders.find(name);
    if (builder == _builders.end()) throw ContentError(fmt::format("There is no scene '{}'.", name));
    // Comes after the name check, so an unknown name costs no open scene. A builder that throws
    // does so when the old scenes are already gone.
    if (mode == LoadMode::Single) UnloadAll();

    // Listed only once it is built and wired, so that a failure leaves nothing behind.
    auto owned = std::make_unique<Scene>(name);
    Scene& scene = *owned;
    {
        // While this is set, `Active()` answers with the new scene, so `SceneObject::Create` in a
        // builder lands there. It is cleared even if the builder throws, and before waking: roots
        // created while an additive scene wakes go to the first loaded scene.
        _building = &scene;
        const ScopeExit built([this] { _building = nullptr; });
        builder->second(scene);
        scene.Built.Raise();
    }
    _loaded.push_back(std::move(owned));
    scene._root->Wake();
    scene.Woken.Raise();
    SceneLoaded.Raise(scene, mode);
    return scene;
}

void SceneManager::UnloadAll() {
    // Later scenes use the services of earlier ones.
    while (!_loaded.empty()) {
        // Off the list before it is destroyed at the end of the pass, so code run by its
        // destruction no longer finds it in `Loaded()`.
        const auto scene = std::move(_loaded.back());
        _loaded.pop_back();
    }
}

void SceneManager::ShutDown() {
    UnloadAll();
    _prototypes.reset();
    _surviving.reset();
}

void SceneManager::RunStarts() {
    // A `Start` may queue further components, which land in the emptied queue and start in this
    // same call.
    while (!_toStart.empty()) {
        for (const Handle<Component>& component : std::exchange(_toStart, {})) {
            // One that is not running is dropped with `_started` still false, so it can be queued
            // again. One queued twice starts once.
            if (!component || !component->_running || std::exchange(component->_started, true)) continue;
            _updates.components.push_back(component);
            _lateUpdates.components.push_back(component);
            RunGuarded([&] { component->Start(); });
        }
    }
}

void SceneManager::CallList::Run() {
    for (const Handle<Component>& handle : components) {
        Component* component = handle.Get();
        if (component && component->_running) RunGuarded([&] { (component->*callback)(); });
    }
    // Components that are merely not running stay listed and keep their place. Erasing waits for
    // the end of the loop, which it would otherwise disturb.
    std::erase_if(components,
                  [this](const Handle<Component>& component) { return !component || !(*component.*wanted); });
}

void SceneManager::RunDestruction() {
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Handle<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) component->Object().Remove(*component);
        }
        for (const Handle<SceneObject>& handle : std::exchange(_doomedObjects, {})) {
            if (SceneObject* object = handle.Get()) {
                object->NotifyDestroyed();
                object->EndLifetimes();
                // The returned owner is dropped at once, which deletes the object and its
                // children.
                object->Detach();
            }
        }
    }
}

void SceneManager::Broadcast(const std::function<void(Component&)>& message) {
    std::vector<Scene*> scenes = Loaded();
    std::ranges::reverse(scenes);
    scenes.push_back(&Surviving());
    for (const Scene* scene : scenes) {
        for (Component* component : scene->_root->AllComponents(Search::ActiveOnly)) {
            // The search goes by each object's own switch, so it also returns sleeping ones, and
            // an earlier receiver may have switched this one off.
            if (component->Object().IsActiveInHierarchy()) RunGuarded([&] { message(*component); });
        }
    }
}

}  // namespace Platform
