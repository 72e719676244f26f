/*
 * Hands out copies of templates and takes them back. `_pools` holds the idle copies of each kind,
 * and `_spawnedObjects` holds a record for each copy that is out, with a weak link to the list it
 * belongs to. SpawnKind takes a handle from the list, or makes a copy, and writes the record;
 * Return puts the handle back and drops the record. Objects can be destroyed behind the pool's
 * back, so handles are tested before use and Cleanup sweeps out the ended ones.
 */
#include "framework/engine/pool/object_pool.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "platform/runtime/tasks.h"
#include "platform/scene/scene_manager.h"

namespace Quorvel {
namespace {

using EnumExtensions::Has;

constexpr const char* RootName = "_LocalObjectPool";

SceneObject& ObjectOf(Tracked& copy) {
    if (auto* object = dynamic_cast<SceneObject*>(&copy)) return *object;
    if (auto* component = dynamic_cast<Component*>(&copy)) return component->Object();
    throw ArgumentError("Only a scene object or a component can be recycled.");
}

void Notify(Tracked& copy, void (IPoolable::*hook)()) {
    if (auto* poolable = dynamic_cast<IPoolable*>(&copy)) RunGuarded([&] { (poolable->*hook)(); });
}

void DestroyIfPresent(const Handle<Tracked>& copy) {
    if (copy) ObjectOf(*copy).Destroy();
}

Task<> DestroyAfter(SceneObject& object, float delay) {
    if (delay > 0) co_await Tasks::Delay(delay);
    object.Destroy();
}

}  // namespace

ObjectPool& ObjectPool::Instance() {
    return Engine::Instance<ObjectPool>();
}

void ObjectPool::DestroyPool() {
    ObjectPool* pool = Engine::FindInstance<ObjectPool>();
    if (!pool) return;
    while (!pool->_pools.empty()) pool->RemovePool(pool->_pools.begin()->first, true);
    // Emptied before the destruction, so that Root creates a new object when next asked.
    DestroyIfPresent(std::exchange(pool->_globalRoot, nullptr));
    DestroyIfPresent(std::exchange(pool->_localRoot, nullptr));
}

ObjectPool::ObjectPool() {
    Scenes().SceneLoaded.Subscribe(this, [this](Scene&, LoadMode) { Cleanup(); });
}

void ObjectPool::Recycle(const Handle<Tracked>& copy, float delay, PoolParams params) {
    if (!copy) return Log::Warning("Recycle component is null!");

    const auto spawned = FindSpawned(*copy);
    // A record already marked as returned belongs to a copy still inside Return, for example when
    // its OnDespawn recycles it again. That call ends in the error branch.
    if (spawned && !spawned->isReturned) {
        // While the delay runs the copy still counts as out, so another call may return it sooner.
        // The task shares ownership of the record and can see that afterwards.
        delay > 0 ? ReturnLater(spawned, delay, params).Forget() : Return(*spawned, params);
    } else if (spawned || IsIdle(copy)) {
        Log::Error(
            "You are trying to recycle a previously recycled object. Set null your variable after recycle to avoid "
            "this error");
    } else {
        // Copies whose pool was removed without destroying them come here too, since RemovePool
        // drops their records.
        DestroyAfter(ObjectOf(*copy), delay).Forget();
    }
}

void ObjectPool::Cleanup() {
    // An emptied list keeps its entry, so PoolFor does not fill it ahead a second time.
    for (const auto& [key, idle] : _pools) std::erase_if(*idle, std::logical_not());
    std::erase_if(_spawnedObjects, [](const auto& entry) { return !entry.second->copy; });
}

// The object sleeps until the wanted component is found and the placement is set, so its waking
// code sees both. The placement is local here; SpawnKind applies world values later.
Tracked& ObjectPool::MakeCopy(const Kind& kind, const Placement& placement) {
    SceneObject& object = kind.source.InstantiateAsleep(placement.parent);
    Tracked* copy = kind.pick(object);
    if (!copy) {
        // Otherwise the failed copy would stay behind in the scene.
        object.Destroy();
        throw ContentError("The template '" + kind.source.Name() + "' holds no " + TypeName(kind.key.second) + ".");
    }
    object.SetLocalPosition(placement.position);
    object.SetLocalRotation(placement.rotation);
    object.Wake();
    return *copy;
}

std::shared_ptr<ObjectPool::IdleList> ObjectPool::PoolFor(const Kind& kind, int initialSize, PoolParams params) {
    // An existing pool is returned as it is, whatever `initialSize` says.
    if (const auto found = _pools.find(kind.key); found != _pools.end()) return found->second;

    // Entered before it is filled, so that a callback of a new copy asking for the same kind finds
    // this list.
    const auto idle = _pools[kind.key] = std::make_shared<IdleList>();
    for (int i = 0; i < initialSize; ++i) {
        Tracked& copy = MakeCopy(kind, {&Root(Has(params, PoolParams::DoNotDestroyOnLoad))});
        ObjectOf(copy).SetActive(false);
        // Here the hook runs on an inactive copy. When SpawnKind then hands that copy out, it runs
        // again, on an active one.
        Notify(copy, &IPoolable::OnSpawn);
        idle->emplace_back(copy);
    }
    return idle;
}

Tracked& ObjectPool::SpawnKind(const Kind& kind, PoolParams params, Placement placement) {
    const bool persistent = Has(params, PoolParams::DoNotDestroyOnLoad);
    const auto idle = PoolFor(kind, DefaultPoolSize, PoolParams::Default);
    if (!placement.parent) placement.parent = &Root(persistent);

    Handle<Tracked> copy;
    // The pop follows the assignment, so the chosen handle leaves the list as well. With [A, B]
    // and B destroyed, B is read and popped, then A is read and popped, and the loop ends with A.
    for (; !copy && !idle->empty(); idle->pop_back()) copy = idle->back();
    if (!copy) copy = MakeCopy(kind, placement);
    // Replaces any old record left under a reused address. `persistent` is stored because Return
    // picks the root by it.
    _spawnedObjects[copy.Get()] = std::make_shared<SpawnedObject>(SpawnedObject{copy, idle, persistent});

    SceneObject& object = ObjectOf(*copy);
    object.SetParent(placement.parent, Keep::LocalPlacement);
    if (Has(params, PoolParams::WorldPosition)) {
        object.SetPosition(placement.position);
        object.SetRotation(placement.rotation);
    } else {
        object.SetLocalPosition(placement.position);
        object.SetLocalRotation(placement.rotation);
    }
    // Activated only once parent and placement are final.
    object.SetActive(true);
    Notify(*copy, &IPoolable::OnSpawn);
    return *copy;
}

void ObjectPool::RemovePool(Key key, bool destroyObjects) {
    const auto removed = _pools.extract(key);
    if (!removed) return;

    // `removed` keeps the list alive to the end of this method, so the weak links below can still
    // be locked and compared with it.
    IdleList copies = *removed.mapped();
    std::erase_if(_spawnedObjects, [&](const auto& entry) {
        const bool isOfPool = entry.second->pool.lock() == removed.mapped();
        if (isOfPool) copies.push_back(entry.second->copy);
        return isOfPool;
    });
    // Runs over a separate list after both maps are updated, so code triggered by a destruction
    // may use the pool.
    if (destroyObjects) std::ranges::for_each(copies, DestroyIfPresent);
}

std::shared_ptr<ObjectPool::SpawnedObject> ObjectPool::FindSpawned(const Tracked& copy) const {
    const auto found = _spawnedObjects.find(&copy);
    return found != _spawnedObjects.end() && found->second->copy ? found->second : nullptr;
}

bool ObjectPool::IsIdle(const Handle<Tracked>& copy) const {
    return std::ranges::any_of(_pools, [&](const auto& pool) { return std::ranges::count(*pool.second, copy) > 0; });
}

Task<> ObjectPool::ReturnLater(std::shared_ptr<SpawnedObject> spawned, float delay, PoolParams params) {
    co_await Tasks::DelayReal(delay);
    // The copy may have been destroyed or returned during the wait. If it has also been spawned
    // again, that use has a new record, and this old one stays marked, so the new use is left
    // alone.
    if (spawned->copy && !spawned->isReturned) Return(*spawned, params);
}

// The caller must hold shared ownership of the record, because it is erased from the map here
// while still in use.
void ObjectPool::Return(SpawnedObject& spawned, PoolParams params) {
    spawned.isReturned = true;
    Tracked& copy = *spawned.copy;
    SceneObject& object = ObjectOf(copy);
    // Happens when the pool was removed while a delayed return was waiting.
    if (spawned.pool.expired()) {
        Log::Warning("Pool dont exist this spawn instance!");
        _spawnedObjects.erase(&copy);
        return object.Destroy();
    }

    // The hook runs while the copy is still active and under its old parent.
    Notify(copy, &IPoolable::OnDespawn);
    if (Has(params, PoolParams::ClearParent)) {
        const Keep keep = Has(params, PoolParams::WorldPosition) ? Keep::WorldPlacement : Keep::LocalPlacement;
        object.SetParent(&Root(spawned.isPersistent), keep);
    }
    object.SetActive(false);

    // Last, so that the callbacks above cannot be given this copy while it is still on its way back.
    if (const auto idle = spawned.pool.lock()) idle->emplace_back(copy);
    _spawnedObjects.erase(&copy);
}

SceneObject& ObjectPool::Root(bool persistent) {
    Handle<SceneObject>& root = persistent ? _globalRoot : _localRoot;
    // Also true after the root was destroyed, for example with its scene, so a new one is made on
    // demand.
    if (!root) {
        root = SceneObject::Create(RootName);
        if (persistent) root->KeepAcrossScenes();
    }
    return *root;
}

}  // namespace Quorvel
