/*
 * Keeps the listener's scene object alive from one scene to the next.
 */
#include "framework/client/startup/app_events_listener.h"

#include "platform/scene/scene_object.h"

namespace Quorvel {

void AppEventsListener::Awake() {
    Object().KeepAcrossScenes();
}

}  // namespace Quorvel
