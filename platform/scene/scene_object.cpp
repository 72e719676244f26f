// The life of a scene object: creation, activity, components and destruction.
#include "platform/scene/scene_object.h"

#include "platform/runtime/log.h"
#include "platform/scene/scene_manager.h"

namespace Platform {

SceneObject& SceneObject::Create(std::string name) {
    return Scenes().Active().CreateObject(std::move(name));
}

SceneObject& SceneObject::CreateChild(std::string name) {
    return CreateChild(std::move(name), false);
}

// Activity is set directly, without `RefreshActivity`, because a new child has no components to
// tell and no children to pass it on to.
SceneObject& SceneObject::CreateChild(std::string name, bool asleep) {
    SceneObject& child = *_children.emplace_back(new SceneObject(std::move(name)));
    child._parent = this;
    child._layer = _layer;
    child._asleep = asleep;
    child._activeInHierarchy = _activeInHierarchy && !asleep;
    return child;
}

SceneObject::~SceneObject() {
    // Later objects and components are built on earlier ones, so they go first.
    while (!_children.empty()) _children.pop_back();
    while (!_components.empty()) _components.pop_back();
}

void SceneObject::Destroy() {
    Scenes().DestroyLater(*this);
}

// The surviving scene is awake, so an object taken from a scene still being built becomes active
// here, unless it is switched off or asleep itself.
void SceneObject::KeepAcrossScenes() {
    MoveUnder(*Scenes().Surviving()._root, Keep::WorldPlacement);
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::Wake() {
    _asleep = false;
    RefreshActivity();
}

void SceneObject::InjectComponents(Container& container) {
    for (Component* component : AllComponents(Search::IncludeInactive)) {
        // The hook is cleared before it is called, so a second pass over the same objects injects
        // nothing twice. Components added by an injection are not in this snapshot and need
        // another call.
        if (const auto inject = std::exchange(component->_inject, nullptr)) inject(container, *component);
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    attached.OnAttached();
    attached.SyncState();
}

void SceneObject::Remove(Component& component) {
    component.NotifyDestroyed();
    component.EndLifetime();
    // Looked up only after the callbacks, which may add components and so move the list. The local
    // owner deletes the component on return, when the list no longer holds it.
    const auto found = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    const auto removed = std::move(*found);
    _components.erase(found);
}

void SceneObject::RefreshActivity() {
    // Every flag is right before the first callback runs. The pointers hold, as destruction waits for the frame's end.
    std::vector<Component*> affected;
    RefreshActivityFlags(affected);
    for (Component* component : affected) component->SyncState();
}

void SceneObject::RefreshActivityFlags(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_asleep && (!_parent || _parent->_activeInHierarchy);
    // An unchanged flag means that nothing below changes either. When a parent is switched on, a
    // child with `_activeSelf` false stays inactive, and its whole branch is left out.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->RefreshActivityFlags(affected);
}

void SceneObject::CollectComponents(Search search, std::vector<Component*>& components) const {
    for (const auto& component : _components) components.push_back(component.get());
    for (const auto& child : _children) {
        // Tests the child's own switch, not its activity in the hierarchy, so an `ActiveOnly`
        // search also works in a scene that has not woken. The object the search starts from is
        // not tested at all.
        if (child->_activeSelf || search == Search::IncludeInactive) child->CollectComponents(search, components);
    }
}

std::vector<Component*> SceneObject::AllComponents(Search search) const {
    std::vector<Component*> components;
    CollectComponents(search, components);
    return components;
}

void SceneObject::NotifyDestroyed() {
    // Asleep, nothing can wake again. A child that `OnDisable` moves elsewhere survives.
    _asleep = true;
    RefreshActivity();
    for (Component* component : AllComponents(Search::IncludeInactive)) {
        // The list was taken before these callbacks began, and one of them may move a child out of
        // the doomed object; its components are then spared.
        if (component->Object().IsWithin(*this)) component->NotifyDestroyed();
    }
}

void SceneObject::EndLifetimes() {
    for (Component* component : AllComponents(Search::IncludeInactive)) component->EndLifetime();
    // All components end before the first object does. The lambda is handed itself because it has
    // no name to recurse by.
    const auto endObjects = [](const auto& self, SceneObject& object) -> void {
        object.EndLifetime();
        for (SceneObject* child : object.Children()) self(self, *child);
    };
    endObjects(endObjects, *this);
}

}  // namespace Platform
