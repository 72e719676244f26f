/*
 * Turns two sections of the configuration into plain structs, looking up each value by its key in
 * the content node it is given. A section may be partial: a missing key leaves the struct's own
 * default, or an empty text for the four app keys.
 */
#include "game/services/analytics/analytics_configs.h"

#include "platform/assets/content_node.h"

namespace Purrbit {

AppMetricaConfig AppMetricaConfig::Read(const ContentNode& node) {
    AppMetricaConfig config;
    config.apiKey = node.Text("apiKey", config.apiKey);
    config.exceptionsReporting = node.Bool("exceptionsReporting", config.exceptionsReporting);
    if (const auto timeout = node.Find("sessionTimeoutSec")) {
        const int seconds = timeout->Int();
        // Checked before the cast, because -1 as a 32-bit unsigned would become a time-out of
        // 4294967295 seconds.
        if (seconds < 0) timeout->Fail("a number of seconds cannot be negative");
        config.sessionTimeoutSec = static_cast<unsigned>(seconds);
    }
    config.logs = node.Bool("logs", config.logs);
    config.handleFirstActivationAsUpdate =
        node.Bool("handleFirstActivationAsUpdate", config.handleFirstActivationAsUpdate);
    config.statisticsSending = node.Bool("statisticsSending", config.statisticsSending);
    return config;
}

DevToDevConfig DevToDevConfig::Read(const ContentNode& node) {
    return {
        .androidAppKey = node.Text("androidAppKey", ""),
        .androidSecretKey = node.Text("androidSecretKey", ""),
        .iosAppKey = node.Text("iosAppKey", ""),
        .iosSecretKey = node.Text("iosSecretKey", ""),
    };
}

}  // namespace Purrbit
