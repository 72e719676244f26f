// The base of all that is attached to a scene object: renderers, colliders, and the behaviours of the game.
//
// A behaviour takes its scene references in its constructor, as one struct named `References`, and its services in a
// public `Inject` method (see container.h). It has no object until the constructor has returned: set-up goes in
// `Awake`.
#pragma once

#include "platform/runtime/handle.h"
#include "platform/runtime/routine_scheduler.h"

namespace Platform {

class Container;
class SceneObject;
enum class Keep;

class Component : public Tracked {
public:
    SceneObject& Object() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes this component at the end of the frame.
    void DestroyComponent();

    /// Runs the routine's first step at once. It stops when the object is deactivated or the component destroyed, but
    /// not when the component is merely disabled. On an inactive object it logs an error and does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.Clear(); }

protected:
    // An exception ends only the callback that threw it.

    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if the component has woken.
    virtual void OnDestroy() {}

    /// These three reach the components of active objects: the scene loaded last first, surviving objects last.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Structural notices, sent whether or not the component has woken.
    virtual void OnAttached() {}
    virtual void OnParentChanged(Keep /*keep*/) {}

private:
    friend class SceneObject;
    friend class SceneManager;

    // Reaching one of these defaults takes the component off that list for good, so overrides must not call them.
    virtual void Update() { _hasUpdate = false; }
    virtual void LateUpdate() { _hasLateUpdate = false; }

    /// Sends whichever of `Awake`, `OnEnable` and `OnDisable` are due.
    void SyncState();
    void NotifyDestroyed();

    SceneObject* _object = nullptr;
    void (*_inject)(Container&, Component&) = nullptr;
    ConnectionSet _routines;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
};

}  // namespace Platform
