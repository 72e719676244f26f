/*
 * Supplies reporters with a start that is already complete and with their service, looked up by
 * name on each call.
 */
#include "game/services/analytics/analytics_reporter.h"

#include "platform/runtime/tasks.h"
#include "platform/services/analytics_service.h"

namespace Purrbit {

Task<> ServiceReporter::InitializeAsync(CancellationToken) {
    return Tasks::Completed();
}

AnalyticsService& ServiceReporter::Service() const {
    return Analytics(_serviceName);
}

}  // namespace Purrbit
