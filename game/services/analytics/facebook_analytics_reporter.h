// The reporter to the social network's app events. The social kit is started by `FacebookWrapper`; until it is, events
// are dropped.
#pragma once

#include "game/services/analytics/analytics_reporter.h"

namespace Purrbit {

class FacebookAnalyticsReporter final : public ServiceReporter {
public:
    static constexpr const char* ServiceName = "facebook";
    /// The app event's value to sum, which the game never uses. It follows the parameters.
    static constexpr const char* ValueToSumKey = "valueToSum";

    FacebookAnalyticsReporter() : ServiceReporter(ServiceName) {}

    void LogEvent(const std::string& name, AnalyticsParameters parameters) override;
};

}  // namespace Purrbit
