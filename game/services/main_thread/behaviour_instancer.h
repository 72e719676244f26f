// Makes the services that sit alone on a scene object, named after their class, which survives scene loads.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/type_name.h"
#include "platform/scene/scene_object.h"

namespace Purrbit::BehaviourInstancer {

template <class T>
T& CreateInstance() {
    SceneObject& object = SceneObject::Create(ShortTypeName(typeid(T)));
    object.KeepAcrossScenes();
    return object.AddComponent<T>();
}

/// The one `T`, which is created when there is none, or none any more.
template <class T>
T& SingleInstance() {
    Handle<T>& instance = Engine::Instance<Handle<T>>();
    if (!instance) instance = CreateInstance<T>();
    return *instance;
}

}  // namespace Purrbit::BehaviourInstancer
