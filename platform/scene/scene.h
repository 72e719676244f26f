// A set of objects that are loaded and unloaded together. A scene is made by a builder function, during which nothing
// in it is awake.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/event.h"
#include "platform/scene/scene_object.h"

namespace Platform {

class Scene final : public Tracked {
public:
    /// The builder has returned and nothing has woken yet.
    Event<> Built;
    /// The active objects have woken, and none has started yet.
    Event<> Woken;
    /// The scene is about to be destroyed, and all of it is still whole.
    Event<> Unloading;

    explicit Scene(std::string name);
    ~Scene() override;

    const std::string& Name() const { return _root->Name(); }

    SceneObject& CreateObject(std::string name) { return _root->CreateChild(std::move(name)); }
    std::vector<SceneObject*> RootObjects() const { return _root->Children(); }

    /// By a path from a root object, such as "Canvas/Panel"; null when there is none.
    SceneObject* Find(std::string_view path) const { return _root->Find(path); }

    /// Every `T` of the scene, depth first.
    template <class T>
    std::vector<T*> FindComponents(Search search = Search::ActiveOnly) const {
        return _root->GetComponentsInChildren<T>(search);
    }

    void InjectComponents(Container& container) { _root->InjectComponents(container); }

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Template;

    std::unique_ptr<SceneObject> _root;
};

}  // namespace Platform
