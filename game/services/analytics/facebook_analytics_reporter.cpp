/*
 * Forwards events only while the social kit reports itself started, asking again at each call; one
 * that comes too early is logged and not queued.
 */
#include "game/services/analytics/facebook_analytics_reporter.h"

#include "platform/runtime/log.h"
#include "platform/services/analytics_service.h"
#include "platform/services/social_service.h"

namespace Purrbit {

void FacebookAnalyticsReporter::LogEvent(const std::string& name, AnalyticsParameters parameters) {
    if (!Social().IsInitialized()) {
        Log::Warning("Sending event before FacebookAnalyticsReporter initialized!");
        return;
    }
    std::vector<AnalyticsField> fields = AnalyticsParameterExtensions::ToParamsDictionary(parameters);
    // A double zero, so even an event without parameters carries this field.
    fields.push_back({ValueToSumKey, 0.0});
    Service().LogEvent(name, std::move(fields));
}

}  // namespace Purrbit
