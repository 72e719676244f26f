/*
 * Ends the lifetime of tracked objects and raises the errors of handle misuse.
 */
#include "platform/runtime/handle.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/type_name.h"

namespace Platform {

void Tracked::Own(Connection connection) const {
    if (IsAlive()) _owned.Add(std::move(connection));
}

void Tracked::EndLifetime() {
    *_alive = false;
    // The flag is already false here, so whatever runs during the cut finds its handles empty and
    // `Own` adds nothing more.
    _owned.Clear();
}

const Tracked& Detail::RequireTracked(const Tracked* tracked, const std::type_info& type) {
    if (!tracked) throw CastError("This " + TypeName(type) + " does not derive from Tracked.");
    return *tracked;
}

void Detail::ThrowMissingTarget(bool destroyed) {
    throw NullError(destroyed ? "The object has been destroyed." : "The reference is not set.");
}

}  // namespace Platform
