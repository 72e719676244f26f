// The reporter that starts its service's session itself, and stamps its lines with the game's version.
#pragma once

#include "game/services/analytics/analytics_configs.h"
#include "game/services/analytics/analytics_reporter.h"

namespace Purrbit {

class DevToDevAnalyticsReporter final : public ServiceReporter {
public:
    static constexpr const char* ServiceName = "devtodev";

    explicit DevToDevAnalyticsReporter(const DevToDevConfig& devToDevConfig)
        : ServiceReporter(ServiceName), _devToDevConfig(devToDevConfig) {}

    /// Activates the service with the Android keys and completes at once.
    Task<> InitializeAsync(CancellationToken token) override;
    /// Every parameter as text.
    void LogEvent(const std::string& name, AnalyticsParameters parameters) override;

private:
    DevToDevConfig _devToDevConfig;
};

}  // namespace Purrbit
