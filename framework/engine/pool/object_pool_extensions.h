// Short forms of the object pool's operations: `auto& row = ObjectPoolExtensions::Spawn<Row>(rowTemplate, &list);`
#pragma once

#include "framework/engine/pool/object_pool.h"

namespace Quorvel::ObjectPoolExtensions {

template <class T = SceneObject>
void CreatePool(const Template& source, int initialSize = 0) {
    ObjectPool::Instance().CreatePool<T>(source, initialSize);
}

template <class T = SceneObject>
void RemovePool(const Template& source) {
    ObjectPool::Instance().RemovePool<T>(source);
}

template <class T = SceneObject>
T& Spawn(const Template& source, SceneObject* parent = nullptr, Vector3 position = Vector3(0), float rotation = 0,
         PoolParams params = PoolParams::Default) {
    return ObjectPool::Instance().Spawn<T>(source, params, parent, position, rotation);
}

template <class T = SceneObject>
T& Spawn(const Template& source, SceneObject* parent, Vector3 position, PoolParams params) {
    return ObjectPool::Instance().Spawn<T>(source, params, parent, position);
}

template <class T = SceneObject>
T& Spawn(const Template& source, SceneObject* parent, PoolParams params) {
    return ObjectPool::Instance().Spawn<T>(source, params, parent);
}

template <class T = SceneObject>
T& Spawn(const Template& source, PoolParams params) {
    return ObjectPool::Instance().Spawn<T>(source, params);
}

/// Without flags the copy stays under its parent.
inline void Recycle(const Handle<Tracked>& copy, float delay = 0, PoolParams params = PoolParams::None) {
    ObjectPool::Instance().Recycle(copy, delay, params);
}

/// Detaches every child and recycles it as an object, the last first. One that was spawned as a component is destroyed.
void Clear(SceneObject& parent);

}  // namespace Quorvel::ObjectPoolExtensions
