// The reporter to the engine's own analytics service, which takes every parameter as text.
#pragma once

#include "game/services/analytics/analytics_reporter.h"
#include "platform/container/contracts.h"

namespace Purrbit {

class EngineAnalyticsReporter final : public IAnalyticsReporter {
public:
    using Interfaces = InterfaceList<IAnalyticsReporter>;

    /// Its lines go to "analytics/engine.jsonl".
    static constexpr const char* ServiceName = "engine";

    Task<> InitializeAsync(CancellationToken token) override;
    void LogEvent(const std::string& name, AnalyticsParameters parameters) override;
};

}  // namespace Purrbit
