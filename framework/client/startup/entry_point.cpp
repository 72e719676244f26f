/*
 * Asks for the project scope as soon as its object wakes.
 */
#include "framework/client/startup/entry_point.h"

#include "platform/runtime/log.h"
#include "platform/scene/scope.h"

namespace Quorvel {

void EntryPoint::Awake() {
    Log::Info("EntryPoint: Awake");
    Scope::Project();
}

}  // namespace Quorvel
