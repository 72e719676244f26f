/*
 * Runs routines on a component that sits on a scene object of its own. The object is made at the
 * first call of `Instance` and survives scene loads, so callers need no component themselves.
 */
#include "game/services/main_thread/routine_manager.h"

#include "framework/engine/routines/routine_extensions.h"
#include "game/services/main_thread/behaviour_instancer.h"

namespace Purrbit {

IRoutineManager& RoutineManager::Instance() {
    return BehaviourInstancer::SingleInstance<RoutineManager>();
}

RoutineHandle RoutineManager::StartRoutine(Routine routine) {
    return RoutineExtensions::StartThrowingRoutine(*this, std::move(routine));
}

}  // namespace Purrbit
