/*
 * Activates its service with a pair of keys, opens the session at once and then forwards events
 * with their parameters as text.
 */
#include "game/services/analytics/dev_to_dev_analytics_reporter.h"

#include "platform/device/device.h"
#include "platform/runtime/log.h"
#include "platform/runtime/tasks.h"
#include "platform/services/analytics_service.h"

namespace Purrbit {

Task<> DevToDevAnalyticsReporter::InitializeAsync(CancellationToken) {
    AnalyticsService& service = Service();
    // No callback is passed and nothing waits for an answer, so this start cannot hold up the
    // others.
    service.Activate({.apiKey = _devToDevConfig.androidAppKey, .secretKey = _devToDevConfig.androidSecretKey});
    service.StartSession();
    service.SetAppVersion(Device::Version());
    return Tasks::Completed();
}

void DevToDevAnalyticsReporter::LogEvent(const std::string& name, AnalyticsParameters parameters) {
    Log::Info("DevToDevCustomEvent eventToken " + name);
    // Numbers arrive in their text form: a parameter made from 2.5 is sent as "2.50".
    Service().LogEvent(name, AnalyticsParameterExtensions::ToParamsDictionary(parameters));
}

}  // namespace Purrbit
