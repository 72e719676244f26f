// Ties containers to scenes. The project's scope lives as long as the engine, and a scene's scope as long as its scene.
//
// A scope comes up in this order: its installers bind; the components of its scene are injected; eager instances are
// created; the scene wakes; the container initialises. It is disposed before anything in its scene is destroyed.
#pragma once

#include <string>

#include "platform/container/container.h"
#include "platform/runtime/errors.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"

namespace Platform {

/// A component on a scope's object that fills the scope's container.
class Installer : public Component {
public:
    virtual void InstallBindings() = 0;

protected:
    Container& GetContainer() const;
};

class Scope final : public Component {
public:
    /// The template of the project scope's object, which carries the installers.
    static constexpr const char* ProjectTemplate = "ProjectScope";

    /// The project's container, which the first call builds.
    static Container& Project();

    /// Gives a scene that is being built its scope, and returns the object on which its installers go. The scope is a
    /// child of that of the loaded scene `parentScene`, or with no name of the project's.
    static SceneObject& AddTo(Scene& scene, const std::string& parentScene = {});

    explicit Scope(Container* parent) : _container(parent) {}

    Container& GetContainer() { return _container; }

private:
    void Install();

    Container _container;
};

/// Binds the `T` on a new instance of the template, which is made below the scope's object when it is first needed.
template <class T>
Binder<T> BindFromTemplate(Container& container, Template source) {
    return container.BindProvider<T>([&container, source = std::move(source)]() -> T& {
        SceneObject& object = source.Instantiate(container, &container.Resolve<Scope>().Object());
        T* component = object.GetComponentInChildren<T>(Search::IncludeInactive);
        if (!component)
            throw ContentError("The template '" + source.Name() + "' holds no " + TypeName(typeid(T)) + ".");
        return *component;
    });
}

/// Binds a new `T`, which is added to the scope's own object when it is first needed.
template <class T>
Binder<T> BindNewComponent(Container& container) {
    return container.BindProvider<T>([&container]() -> T& {
        SceneObject& object = container.Resolve<Scope>().Object();
        container.AfterConstruction([&container, &object] { object.InjectComponents(container); });
        return object.AddComponent<T>();
    });
}

}  // namespace Platform
