// The reporter that passes numbers as numbers, and the level under the service's own name for it.
#pragma once

#include <map>

#include "game/services/analytics/analytics_reporter.h"

namespace Purrbit {

class FirebaseAnalyticsReporter final : public ServiceReporter {
public:
    static constexpr const char* ServiceName = "firebase";
    /// The service's standard parameter for a level.
    static constexpr const char* ParameterLevel = "level";

    FirebaseAnalyticsReporter() : ServiceReporter(ServiceName) {}

    /// Each parameter as its integer, else its double, else its text.
    void LogEvent(const std::string& name, AnalyticsParameters parameters) override;

private:
    struct IgnoringCase {
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::map<std::string, std::string, IgnoringCase> _paramKeyRemap{{"level", ParameterLevel}};
};

}  // namespace Purrbit
