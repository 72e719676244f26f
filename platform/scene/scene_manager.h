// Loads scenes by name, and drives their components through the frame. Reach it with `Scenes()`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/scene/scene.h"

namespace Platform {

/// `Single` first unloads every open scene.
enum class LoadMode { Single, Additive };

class SceneManager final : public Tracked {
public:
    using Builder = std::function<void(Scene&)>;

    Event<Scene&, LoadMode> SceneLoaded;

    SceneManager();
    ~SceneManager() override;

    void Register(std::string name, Builder builder);

    /// Loads at once. Only between frames, since callbacks may be running in what it unloads.
    Scene& Load(const std::string& name, LoadMode mode = LoadMode::Single);

    /// Loads in the next frame. `progress`, if given, hears 0 and then 1.
    Task<> LoadAsync(std::string name, LoadMode mode, std::function<void(float)> progress = {},
                     CancellationToken token = {});

    /// In the order of loading, without the surviving objects' scene.
    std::vector<Scene*> Loaded() const;
    /// Where new root objects go: the scene being built, else the first loaded, else that of the surviving objects.
    Scene& Active();
    /// Holds the objects that survive scene loads.
    Scene& Surviving();

    /// Objects alive now, prototypes aside.
    int ObjectCount() const;

private:
    friend class Component;
    friend class SceneObject;
    friend class Template;

    /// The components that have not yet shown that they lack the callback, in the order in which they started.
    struct CallList {
        void (Component::*callback)();
        bool Component::* wanted;
        std::vector<Handle<Component>> components;

        void Run();
    };

    Scene& LoadNow(const std::string& name, LoadMode mode);
    void UnloadAll();
    void ShutDown();

    void StartLater(Component& component) { _toStart.emplace_back(component); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }

    void RunStarts();
    void RunDestruction();
    void Broadcast(const std::function<void(Component&)>& message);

    std::map<std::string, Builder> _builders;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::unique_ptr<Scene> _surviving;
    /// Never wakes.
    std::unique_ptr<Scene> _prototypes;
    Scene* _building = nullptr;

    std::vector<Handle<Component>> _toStart;
    CallList _updates{&Component::Update, &Component::_hasUpdate};
    CallList _lateUpdates{&Component::LateUpdate, &Component::_hasLateUpdate};
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<Handle<SceneObject>> _doomedObjects;
};

SceneManager& Scenes();

}  // namespace Platform
