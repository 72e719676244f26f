/*
 * Reads both app keys from a configuration node, passing each field's present value as the
 * fallback.
 */
#include "game/services/adverts/ads_config.h"

#include "platform/assets/content_node.h"

namespace Purrbit {

AdsConfig AdsConfig::Read(const ContentNode& node) {
    AdsConfig config;
    config.androidAppKey = node.Text("androidAppKey", config.androidAppKey);
    config.iosAppKey = node.Text("iosAppKey", config.iosAppKey);
    return config;
}

}  // namespace Purrbit
