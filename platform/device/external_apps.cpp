/*
 * Looks the installed implementation up at each call rather than remembering it, and falls back to
 * the recording one.
 */
#include "platform/device/external_apps.h"

#include "platform/device/recorded_apps.h"
#include "platform/runtime/engine.h"

namespace Platform {

IExternalApps& Apps() {
    IExternalApps* installed = Engine::FindInstance<IExternalApps>();
    return installed ? *installed : Engine::Instance<RecordedApps>();
}

}  // namespace Platform
