// The reporter that passes numbers as numbers, and the level under the service's own name for it.
#pragma once

#include <map>

#include "game/services/analytics/analytics_reporter.h"
#include "platform/container/contracts.h"

namespace Purrbit {

class FirebaseAnalyticsReporter final : public IAnalyticsReporter {
public:
    using Interfaces = InterfaceList<IAnalyticsReporter>;

    /// Its lines go to "analytics/firebase.jsonl".
    static constexpr const char* ServiceName = "firebase";
    /// The service's standard parameter for a level.
    static constexpr const char* ParameterLevel = "level";

    Task<> InitializeAsync(CancellationToken token) override;
    /// Each parameter as its integer, else its double, else its text.
    void LogEvent(const std::string& name, AnalyticsParameters parameters) override;

private:
    struct IgnoringCase {
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::map<std::string, std::string, IgnoringCase> _paramKeyRemap{{"level", ParameterLevel}};
};

}  // namespace Purrbit
