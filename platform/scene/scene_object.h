// A node of a scene: a name, a place in the hierarchy, a transform and components. It is owned by its parent.
//
// The world is flat. A rotation is one angle about z, in degrees counter-clockwise, and the z of positions and scales
// is carried along. A negative scale mirrors, and under a mirrored parent local turns go the other way.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/container/container.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Platform {

class Scene;

/// What a change of parent leaves as it is.
enum class Keep { WorldPlacement, LocalPlacement };

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };

class SceneObject final : public Tracked {
public:
    /// A new root object of the active scene.
    static SceneObject& Create(std::string name);
    SceneObject& CreateChild(std::string name);
    ~SceneObject() override;

    /// Destroys the object, with the children it then has, at the end of the frame. It stays usable until then.
    void Destroy();
    /// Makes this a root object that survives scene loads.
    void KeepAcrossScenes();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, as "Root/Child/Self".
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// From 0 to 31. A new child takes its parent's.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Ends the sleep of an object from `Template::InstantiateAsleep`.
    void Wake();

    // Hierarchy

    Scene& GetScene() const;
    /// Null for a root object.
    SceneObject* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Makes this the last child of `parent`, or with null a root object of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const;
    /// A snapshot, which stays as it is while children come and go.
    std::vector<SceneObject*> Children() const;
    /// A child by name, or a descendant by a path such as "Panel/Title"; null when there is none.
    SceneObject* Find(std::string_view path) const;

    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Transform

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    /// Keeps z.
    void SetLocalPosition(float x, float y) { SetLocalPosition({x, y, _localPosition.z}); }
    /// As it was set: full turns are not taken out.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    Vector3 Position() const { return World().position; }
    /// Under a parent of zero scale the object goes to the parent's origin.
    void SetPosition(Vector3 position);
    float Rotation() const { return World().rotation; }
    void SetRotation(float degrees);
    /// The product of the scales from the root down.
    Vector3 WorldScale() const { return World().scale; }

    const Matrix& LocalToWorld() const { return World().matrix; }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Components. `T` may be a class or an interface.

    /// The component wakes at once if the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    /// Lets the references be written in place: `AddComponent<Door>({.hinge = hinge})`.
    template <class T>
    T& AddComponent(typename T::References references) {
        return AddComponent<T, typename T::References>(std::move(references));
    }

    /// The first `T`, or null.
    template <class T>
    T* GetComponent() const;

    template <class T>
    std::vector<T*> GetComponents() const;

    /// The nearest `T` on this object or above it, active or not.
    template <class T>
    T* GetComponentInParent() const;

    /// The first `T` on this object or below it, depth first. This object is searched even when it is inactive.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const;

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const;

    /// Calls `Inject` on each component here and below that has that method and has not been injected yet.
    void InjectComponents(Container& container);

private:
    friend class Scene;
    friend class SceneManager;
    friend class Template;

    struct WorldPlacement {
        Matrix matrix{1};
        Vector3 position{0};
        float rotation = 0;
        Vector3 scale{1};
        /// -1 when the object is mirrored, else 1.
        float handedness = 1;
    };

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    SceneObject& CreateChild(std::string name, bool asleep);
    void Attach(std::unique_ptr<Component> component);
    void Remove(Component& component);
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject& parent, Keep keep);

    void RefreshActivity();
    void RefreshActivityFlags(std::vector<Component*>& affected);
    void CollectComponents(Search search, std::vector<Component*>& components) const;
    std::vector<Component*> AllComponents(Search search) const;
    void NotifyDestroyed();
    void EndLifetimes();

    const WorldPlacement& World() const;
    void InvalidateWorld();
    void SetWorldPlacement(const WorldPlacement& world);

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _asleep = false;
    bool _activeInHierarchy = false;

    /// Root objects hang under a hidden object of their scene, which alone has no parent and knows the scene.
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vector3 _localPosition{0};
    float _localRotation = 0;
    Vector3 _localScale{1};
    mutable WorldPlacement _world;
    mutable bool _worldIsStale = true;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    if constexpr (Detail::Injectable<T>) {
        owned->Component::_inject = [](Container& container, Component& self) {
            container.Inject(static_cast<T&>(self));
        };
    }
    Attach(std::move(owned));
    return component;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get())) result.push_back(found);
    }
    return result;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->Parent()) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(Search search) const {
    const std::vector<T*> found = GetComponentsInChildren<T>(search);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(Search search) const {
    std::vector<T*> result;
    for (Component* component : AllComponents(search)) {
        if (T* found = dynamic_cast<T*>(component)) result.push_back(found);
    }
    return result;
}

}  // namespace Platform
