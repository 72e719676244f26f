// The bridge to a platform's tracking consent, in the form it takes where there is no such thing.
#pragma once

#include <optional>
#include <string>

#include "framework/core/quorvel.h"

namespace Quorvel::AppTrackingTransparency {

/// The number of an `AuthorizationStatus`.
inline int TrackingAuthorizationStatus() {
    return 0;
}

inline void UpdateConversionValue(int /*value*/) {}
inline void RegisterAppForAdNetworkAttribution() {}

/// These two log that the platform is not supported.
void RequestTrackingAuthorization();
std::optional<std::string> IdentifierForAdvertising();

}  // namespace Quorvel::AppTrackingTransparency
