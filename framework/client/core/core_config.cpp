/*
 * Builds the framework's configuration from a content node, taking each text by its key.
 */
#include "framework/client/core/core_config.h"

#include "platform/assets/content_node.h"

namespace Quorvel {

CoreConfig CoreConfig::Read(const ContentNode& node) {
    // Passes the field's current value as the fallback, so the defaults live only in the struct:
    // without a "uiSceneName" key the field stays "UiScene".
    const auto read = [&node](std::string_view key, std::string& field) { field = node.Text(key, field); };
    CoreConfig config;
    read("emptySceneName", config.emptySceneName);
    read("initializeSceneName", config.initializeSceneName);
    read("uiSceneName", config.uiSceneName);
    read("licenseUrlEn", config.licenseUrlEn);
    read("licenseUrlRu", config.licenseUrlRu);
    read("privacyUrlEn", config.privacyUrlEn);
    read("privacyUrlRu", config.privacyUrlRu);
    read("supportEMail", config.supportEMail);
    read("rateUrlIos", config.rateUrlIos);
    read("rateUrlAndroid", config.rateUrlAndroid);
    return config;
}

}  // namespace Quorvel
