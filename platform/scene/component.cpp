#include "platform/scene/component.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"
#include "platform/scene/scene_manager.h"

namespace Platform {

SceneObject& Component::Object() const {
    if (!_object) throw StateError("A component has no object while it is being constructed.");
    return *_object;
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled && _awake) SyncState();
}

void Component::DestroyComponent() {
    Scenes().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_destroyed || !Object().IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object '{}'.", Object().Path());
        return {};
    }
    return Engine::Instance<RoutineScheduler>().Start(std::move(routine), _routines);
}

void Component::SyncState() {
    // Asked anew after each callback, which may have changed it.
    const auto isActive = [this] { return !_destroyed && _object->IsActiveInHierarchy(); };

    if (!isActive()) {
        StopAllRoutines();
    } else if (!std::exchange(_awake, true)) {
        RunGuarded([this] { Awake(); });
    }

    const bool running = _awake && _enabled && isActive();
    if (std::exchange(_running, running) == running) return;
    if (running && !_started) Scenes().StartLater(*this);
    RunGuarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestroyed() {
    if (std::exchange(_destroyed, true)) return;
    SyncState();
    if (_awake) RunGuarded([this] { OnDestroy(); });
}

}  // namespace Platform
