/*
 * Hands each event straight to the service after converting its parameters with the shared
 * `ToParamsDictionary`, keeping nothing back.
 */
#include "game/services/analytics/engine_analytics_reporter.h"

#include "platform/services/analytics_service.h"

namespace Purrbit {

void EngineAnalyticsReporter::LogEvent(const std::string& name, AnalyticsParameters parameters) {
    Service().LogEvent(name, AnalyticsParameterExtensions::ToParamsDictionary(parameters));
}

}  // namespace Purrbit
