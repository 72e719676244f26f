/*
 * Registers the analytics classes in the container, and later starts the reporters through the
 * manager. InstallAnalyticsModule has to run first, because InitializeAnalyticsAsync resolves the
 * IAnalyticsManager that it binds.
 */
#include "game/services/analytics/analytics_module.h"

#include "framework/client/core/core_model.h"
#include "framework/client/finance/i_finance_model.h"
#include "game/services/analytics/analytic_events.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/app_metrica_reporter.h"
#include "game/services/analytics/dev_to_dev_analytics_reporter.h"
#include "game/services/analytics/engine_analytics_reporter.h"
#include "game/services/analytics/facebook_analytics_reporter.h"
#include "game/services/analytics/firebase_analytics_reporter.h"
#include "platform/container/container.h"

namespace Purrbit::AnalyticsModuleExtensions {

Container& InstallAnalyticsModule(Container& container) {
    container.Bind<AnalyticsManager>().AsInterfaces();
    // The reporters hear each event in this order.
    container.Bind<AppMetricaReporter>().AsInterfaces();
    // Moving one of these lines changes which service gets an event first, and which ones still
    // get it when an earlier reporter throws.
    container.Bind<FirebaseAnalyticsReporter>().AsInterfaces();
    container.Bind<EngineAnalyticsReporter>().AsInterfaces();
    container.Bind<DevToDevAnalyticsReporter>().AsInterfaces();
    container.Bind<FacebookAnalyticsReporter>().AsInterfaces();
    container.Bind<AnalyticEvents>();
    return container;
}

Task<> InitializeAnalyticsAsync(Container& container, CancellationToken token) {
    // The manager passes the token on to each reporter, and this task completes only when the
    // slowest of them has.
    co_await container.Resolve<IAnalyticsManager>().InitializeAsync(token);
}

}  // namespace Purrbit::AnalyticsModuleExtensions
