// The reporter to the engine's own analytics service, which takes every parameter as text.
#pragma once

#include "game/services/analytics/analytics_reporter.h"

namespace Purrbit {

class EngineAnalyticsReporter final : public ServiceReporter {
public:
    static constexpr const char* ServiceName = "engine";

    EngineAnalyticsReporter() : ServiceReporter(ServiceName) {}

    void LogEvent(const std::string& name, AnalyticsParameters parameters) override;
};

}  // namespace Purrbit
