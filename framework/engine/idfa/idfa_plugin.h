// Asks the player, on platforms that demand it, before the advertising identifier (IDFA) is read. Ours do not.
#pragma once

#include <optional>
#include <string>

#include "framework/core/quorvel.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Quorvel {

// NOLINTNEXTLINE(readability-identifier-naming): the names that the platform's tracking consent gives its answers.
enum class AuthorizationStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

namespace IDFAPlugin {

/// Completes at once as authorised, even with a cancelled token.
Task<AuthorizationStatus> ShowIDFAIfNeededAsync(const CancellationToken& cancellation = {});
AuthorizationStatus TrackingAuthorizationStatus();
std::optional<std::string> IdentifierForAdvertising();

}  // namespace IDFAPlugin
}  // namespace Quorvel
