#include "framework/engine/idfa/idfa_plugin.h"

#include "framework/engine/idfa/app_tracking_transparency.h"
#include "platform/runtime/tasks.h"

namespace Quorvel::IDFAPlugin {

Task<AuthorizationStatus> ShowIDFAIfNeededAsync(const CancellationToken&) {
    return Tasks::FromResult(AuthorizationStatus::AUTHORIZED);
}

AuthorizationStatus TrackingAuthorizationStatus() {
    return static_cast<AuthorizationStatus>(AppTrackingTransparency::TrackingAuthorizationStatus());
}

std::optional<std::string> IdentifierForAdvertising() {
    return AppTrackingTransparency::IdentifierForAdvertising();
}

}  // namespace Quorvel::IDFAPlugin
