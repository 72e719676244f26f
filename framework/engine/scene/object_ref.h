// A parameter that takes a scene object, or a component in its object's place, by reference, pointer or handle.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/runtime/errors.h"
#include "platform/scene/scene_object.h"

namespace Quorvel {

/// A null pointer or an ended handle is a missing object: it tests false, and using it is an error.
template <class Target>
class BasicObjectRef {
public:
    BasicObjectRef(std::nullptr_t) {}
    BasicObjectRef(Target& object) : _object(&object) {}
    BasicObjectRef(Target* object) : _object(object) {}
    BasicObjectRef(const Component& component) : _object(&component.Object()) {}
    BasicObjectRef(const Component* component) : _object(component ? &component->Object() : nullptr) {}

    template <class T>
    BasicObjectRef(const Handle<T>& handle) : BasicObjectRef(handle.Get()) {}

    Target* Get() const { return _object; }
    explicit operator bool() const { return _object != nullptr; }
    Target* operator->() const { return &**this; }

    Target& operator*() const {
        if (!_object) throw NullError("There is no scene object.");
        return *_object;
    }

private:
    Target* _object = nullptr;
};

using ObjectRef = BasicObjectRef<SceneObject>;
using ConstObjectRef = BasicObjectRef<const SceneObject>;

}  // namespace Quorvel
