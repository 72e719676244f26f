// The analytics' share of the start-up, which the root installer calls after the client module.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Platform {
class Container;
}

namespace Purrbit::AnalyticsModuleExtensions {

/// Binds the manager, the reporters and `AnalyticEvents`, and returns the container. They need the trusted clock,
/// `AppMetricaConfig`, `DevToDevConfig`, and the core and finance models.
Container& InstallAnalyticsModule(Container& container);

/// Starts the reporters. One whose service stays silent holds it up for three seconds at most.
Task<> InitializeAnalyticsAsync(Container& container, CancellationToken token = {});

}  // namespace Purrbit::AnalyticsModuleExtensions
