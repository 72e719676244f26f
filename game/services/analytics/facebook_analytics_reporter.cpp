#include "game/services/analytics/facebook_analytics_reporter.h"

#include "platform/runtime/log.h"
#include "platform/runtime/tasks.h"
#include "platform/services/analytics_service.h"
#include "platform/services/social_service.h"

namespace Purrbit {

Task<> FacebookAnalyticsReporter::InitializeAsync(CancellationToken) {
    return Tasks::Completed();
}

void FacebookAnalyticsReporter::LogEvent(const std::string& name, AnalyticsParameters parameters) {
    if (!Social().IsInitialized()) {
        Log::Warning("Sending event before FacebookAnalyticsReporter initialized!");
        return;
    }
    std::vector<AnalyticsField> fields = AnalyticsParameterExtensions::ToParamsDictionary(parameters);
    fields.push_back({ValueToSumKey, 0.0});
    Analytics(ServiceName).LogEvent(name, std::move(fields));
}

}  // namespace Purrbit
