// The analytics services' sections of the game's configuration. The keys are the fields' names, and what is left out
// keeps its default.
#pragma once

#include <string>

#include "game/shell/purrbit.h"

namespace Platform {
class ContentNode;
}

namespace Purrbit {

struct AppMetricaConfig {
    std::string apiKey;
    /// Reports the exceptions that reach the log.
    bool exceptionsReporting = true;
    unsigned sessionTimeoutSec = 300;
    bool logs = true;
    bool handleFirstActivationAsUpdate = false;
    bool statisticsSending = true;

    static AppMetricaConfig Read(const ContentNode& node);
};

struct DevToDevConfig {
    std::string androidAppKey;
    std::string androidSecretKey;
    std::string iosAppKey;
    std::string iosSecretKey;

    static DevToDevConfig Read(const ContentNode& node);
};

}  // namespace Purrbit
