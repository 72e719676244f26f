#include "game/services/analytics/engine_analytics_reporter.h"

#include "platform/runtime/tasks.h"
#include "platform/services/analytics_service.h"

namespace Purrbit {

Task<> EngineAnalyticsReporter::InitializeAsync(CancellationToken) {
    return Tasks::Completed();
}

void EngineAnalyticsReporter::LogEvent(const std::string& name, AnalyticsParameters parameters) {
    Analytics(ServiceName).LogEvent(name, AnalyticsParameterExtensions::ToParamsDictionary(parameters));
}

}  // namespace Purrbit
