#include "framework/engine/idfa/app_tracking_transparency.h"

#include "platform/device/device.h"
#include "platform/runtime/log.h"

namespace Quorvel::AppTrackingTransparency {
namespace {

void LogNotSupported() {
    Log::Info("Platform '{0}' not supported", Device::PlatformName());
}

}  // namespace

void RequestTrackingAuthorization() {
    LogNotSupported();
}

std::optional<std::string> IdentifierForAdvertising() {
    LogNotSupported();
    return std::nullopt;
}

}  // namespace Quorvel::AppTrackingTransparency
