// Runs routines for objects that are not in a scene.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/component.h"

namespace Purrbit {

class IRoutineManager {
public:
    virtual ~IRoutineManager() = default;

    /// Runs the first step at once. An exception ends the routine and is logged.
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
};

class RoutineManager final : public Component, public IRoutineManager {
public:
    static IRoutineManager& Instance();

    RoutineHandle StartRoutine(Routine routine) override;
};

}  // namespace Purrbit
