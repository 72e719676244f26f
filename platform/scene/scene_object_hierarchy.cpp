// A scene object's place among the others.
#include <algorithm>

#include "platform/runtime/errors.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace Platform {

// `Parent()` is null for a root object, so the scene's hidden object never shows up in a path.
std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

Scene& SceneObject::GetScene() const {
    return _parent ? _parent->GetScene() : *_scene;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    MoveUnder(parent ? *parent : *GetScene()._root, keep);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw IndexError(fmt::format("'{}' has no child {}.", Path(), index));
    return *_children[index];
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children(_children.size());
    std::ranges::transform(_children, children.begin(), &std::unique_ptr<SceneObject>::get);
    return children;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name, so a miss goes on to the next one. For "Panel/Title", a first
        // "Panel" without a "Title" is passed over and a second "Panel" is tried.
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    // With the object taken out, the index counts places among the others. Moving A of A, B, C to
    // index 2 leaves B, C and gives B, C, A; `SetAsLastSibling` passes 3, which is clamped to 2.
    auto self = Detach();
    auto& siblings = _parent->_children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(_parent->ChildCount());
}

// The caller becomes the owner, and dropping the result deletes the object. `_parent` is left as
// it was, which `SetSiblingIndex` relies on to put the object back.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
    if (&parent == _parent) return;
    if (parent.IsWithin(*this)) throw ArgumentError(fmt::format("'{}' cannot be put inside itself.", Path()));

    // Read before the move, while the old parent still determines it.
    const WorldPlacement world = World();
    parent._children.push_back(Detach());
    _parent = &parent;
    InvalidateWorld();
    if (keep == Keep::WorldPlacement) SetWorldPlacement(world);

    // The callbacks already see the new parent and placement, but activity is brought up to date
    // only after them.
    for (Component* component : GetComponents<Component>()) RunGuarded([&] { component->OnParentChanged(keep); });
    RefreshActivity();
}

}  // namespace Platform
