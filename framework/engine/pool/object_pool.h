// Keeps copies of templates for reuse, so that what comes and goes often is activated rather than built anew.
//
// A copy is known by what it was spawned as: the component `T` on its root object, or else the object itself. It is
// recycled through that same thing, and each template has one pool for each such `T`.
#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/core/enums/enum_extensions.h"
#include "platform/runtime/task.h"
#include "platform/scene/template.h"

namespace Quorvel {

/// Heard by the component that a copy is spawned as. An exception ends only that call.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    /// Also once when the copy is made ahead of need.
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};

enum class PoolParams {
    None = 0,
    Default = 1,
    /// A spawn's placement is in world values, and `ClearParent` keeps the world placement.
    WorldPosition = 4,
    /// Where the pool picks the parent, it picks the root that survives scene loads.
    DoNotDestroyOnLoad = 8,
    /// A recycled copy goes back under the pool's root.
    ClearParent = 16,
};
QUORVEL_FLAGS(PoolParams)

class ObjectPool final : public Tracked {
public:
    /// Copies made ahead when a spawn finds no pool.
    static constexpr int DefaultPoolSize = 1;

    static ObjectPool& Instance();
    /// Destroys every copy and both roots, and leaves the pool as new.
    static void DestroyPool();

    ObjectPool();

    /// Does nothing when the pool exists.
    template <class T = SceneObject>
    void CreatePool(const Template& source, int initialSize = 0, PoolParams params = PoolParams::Default) {
        PoolFor(KindOf<T>(source), initialSize, params);
    }

    /// The copy recycled last, or a new one: active, and the last child of `parent` or of the pool's root. Raises
    /// `ContentError` when the template's root object holds no `T`.
    template <class T = SceneObject>
    T& Spawn(const Template& source, PoolParams params = PoolParams::None, SceneObject* parent = nullptr,
             Vector3 position = Vector3(0), float rotation = 0) {
        return dynamic_cast<T&>(SpawnKind(KindOf<T>(source), params, {parent, position, rotation}));
    }

    /// Takes a copy back and deactivates it, after `delay` seconds of real time unless it has come back meanwhile. What
    /// never came from a pool is destroyed, after that much scaled time.
    void Recycle(const Handle<Tracked>& copy, float delay = 0, PoolParams params = PoolParams::Default);

    /// Without `destroyObjects` the copies stay in the scene and are only forgotten.
    template <class T = SceneObject>
    void RemovePool(const Template& source, bool destroyObjects = true) {
        RemovePool(Key{source.Id(), typeid(T)}, destroyObjects);
    }

    /// Forgets the copies that have been destroyed. Every scene load calls it.
    void Cleanup();

private:
    /// A template's id, and what its copies are spawned as.
    using Key = std::pair<uint64_t, std::type_index>;
    /// The most recently recycled last.
    using IdleList = std::vector<Handle<Tracked>>;

    struct Kind {
        Key key;
        Template source;
        Tracked* (*pick)(SceneObject& root);
    };

    struct Placement {
        SceneObject* parent;
        Vector3 position{0};
        float rotation = 0;
    };

    /// One time that a copy is out. The next spawn of the same copy has a record of its own.
    struct SpawnedObject {
        Handle<Tracked> copy;
        std::weak_ptr<IdleList> pool;
        bool isPersistent = false;
        bool isReturned = false;
    };

    template <class T>
    static Kind KindOf(const Template& source) {
        return {{source.Id(), typeid(T)}, source, [](SceneObject& root) -> Tracked* {
                    if constexpr (std::same_as<T, SceneObject>) {
                        return &root;
                    } else {
                        return dynamic_cast<Tracked*>(root.GetComponent<T>());
                    }
                }};
    }

    static Tracked& MakeCopy(const Kind& kind, const Placement& placement);

    std::shared_ptr<IdleList> PoolFor(const Kind& kind, int initialSize, PoolParams params);
    Tracked& SpawnKind(const Kind& kind, PoolParams params, Placement placement);
    void RemovePool(Key key, bool destroyObjects);

    std::shared_ptr<SpawnedObject> FindSpawned(const Tracked& copy) const;
    bool IsIdle(const Handle<Tracked>& copy) const;
    Task<> ReturnLater(std::shared_ptr<SpawnedObject> spawned, float delay, PoolParams params);
    void Return(SpawnedObject& spawned, PoolParams params);
    SceneObject& Root(bool persistent);

    std::map<Key, std::shared_ptr<IdleList>> _pools;
    /// An address can be used again, so a record counts only while its handle holds.
    std::unordered_map<const Tracked*, std::shared_ptr<SpawnedObject>> _spawnedObjects;
    Handle<SceneObject> _localRoot;
    Handle<SceneObject> _globalRoot;
};

}  // namespace Quorvel
