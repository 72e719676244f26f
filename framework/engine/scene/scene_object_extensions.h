// Look-ups, walks and setters over the scene's hierarchy. A component may stand for its object throughout.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/core/collections/sequence.h"
#include "framework/engine/scene/object_ref.h"

namespace Platform {
class RectTransform;
}

namespace Quorvel {

class TypeInfo;

namespace SceneObjectExtensions {

// Hierarchy

/// "/Root/Child/Self", or no text for a missing object.
std::string GetFullPath(ConstObjectRef object);
/// The object itself when it has no parent, and null for a missing one.
SceneObject* GetRootObject(ObjectRef object);

/// The children, counted anew at every step.
Sequence<SceneObject*> AsEnumerable(ConstObjectRef parent);
std::vector<SceneObject*> ChildrenToArray(ConstObjectRef parent);
/// The ancestors, nearest first.
Sequence<SceneObject*> EnumerateParents(ConstObjectRef object);

/// Takes the children, or those that are picked, from `parent` at once. They are destroyed at the end of the frame.
void DestroyAllChildren(ObjectRef parent, const std::function<bool(SceneObject&)>& needRemoved = {});

// Transform and state

/// On the object and on all below it.
void SetLayer(ObjectRef object, int layer);

/// Gives the object the other's world position and rotation, and its local scale.
void AlignAs(ObjectRef object, ConstObjectRef other, bool scale = true);
void CopyPRS(ObjectRef object, ConstObjectRef item);

/// PRS stands for the local position, rotation and scale.
void ResetPRS(ObjectRef object, bool resetPos = true, bool resetRot = true, bool resetScale = true);
void AddChildResetPRS(ObjectRef object, ObjectRef child, bool resetPos = true, bool resetRot = true,
                      bool resetScale = true);

void SetLocalScale(ObjectRef object, float scale);
/// That of the x axis.
float GetLocalScale(ConstObjectRef object);

void FillParent(RectTransform& rect);

/// Skips missing objects.
template <class Objects = std::initializer_list<ObjectRef>>
void SetActive(const Objects& objects, bool isActive) {
    for (const ObjectRef object : objects) {
        if (object) object->SetActive(isActive);
    }
}

// Components

namespace Detail {

[[noreturn]] void ThrowMissingComponent(ConstObjectRef object, std::type_index type);
void LogMissingChildComponent(ConstObjectRef object, std::string_view childName, std::type_index type);
/// Depth first.
Sequence<SceneObject*> Below(ConstObjectRef parent, bool recursive);
std::vector<Component*> AllLoadedComponents();

}  // namespace Detail

/// The `T` on the child of that name or path, or null.
template <class T>
T* GetComponent(ConstObjectRef object, std::string_view childName) {
    const SceneObject* child = object->Find(childName);
    return child ? child->GetComponent<T>() : nullptr;
}

template <class T>
T* GetComponentInChildren(ConstObjectRef object, std::string_view childName) {
    return GetComponent<T>(object, childName);
}

/// From an object the search starts at its parent, but from a component at its own object.
template <class T>
T* GetComponentInParent(const SceneObject& object) {
    return object.Parent() ? object.Parent()->GetComponentInParent<T>() : nullptr;
}

template <class T>
T* GetComponentInParent(const Component& component) {
    return component.Object().GetComponentInParent<T>();
}

/// Raises an error with the object's path when there is none.
template <class T>
T& GetExistingComponent(ConstObjectRef object) {
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) Detail::ThrowMissingComponent(object, typeid(T));
    return *component;
}

/// Only logs an error when there is none, and gives null.
template <class T>
T* GetExistingComponent(ConstObjectRef object, std::string_view childName) {
    T* component = GetComponent<T>(object, childName);
    if (!component) Detail::LogMissingChildComponent(object, childName, typeid(T));
    return component;
}

template <class T>
T& GetOrAddComponent(ObjectRef object) {
    T* component = object->GetComponent<T>();
    return component ? *component : object->AddComponent<T>();
}

template <class T>
void DisableComponent(ObjectRef object) {
    if (T* component = object->GetComponent<T>()) component->SetEnabled(false);
}

template <class T>
std::vector<T*> GetComponents(ConstObjectRef object) {
    return object->GetComponents<T>();
}

/// In all loaded scenes, inactive objects included.
template <class T>
std::vector<T*> FindObjectsOfTypeAll() {
    std::vector<T*> found;
    for (Component* component : Detail::AllLoadedComponents()) {
        if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
}

/// Finds a derived class only where its module has declared the base.
std::vector<Component*> FindObjectsOfTypeAll(const TypeInfo& type);

/// The first `T` of each child, or with `recursive` of each descendant, depth first.
template <class T>
Sequence<T*> ChildrenOfType(ConstObjectRef parent, bool recursive = false) {
    return Sequence<T*>([objects = Detail::Below(parent, recursive)] {
        return [next = objects.Enumerate()]() -> std::optional<T*> {
            while (const std::optional<SceneObject*> object = next()) {
                if (T* component = (*object)->GetComponent<T>()) return component;
            }
            return std::nullopt;
        };
    });
}

}  // namespace SceneObjectExtensions
}  // namespace Quorvel
