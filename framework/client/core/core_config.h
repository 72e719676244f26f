// The framework's section of the game's configuration: scene names, links and the support address.
#pragma once

#include <string>

#include "framework/core/quorvel.h"

namespace Platform {
class ContentNode;
}

namespace Quorvel {

struct CoreConfig {
    std::string emptySceneName = "Empty";
    std::string initializeSceneName = "InitializeScene";
    /// Loaded ahead of any other scene, unless it is empty.
    std::string uiSceneName = "UiScene";
    std::string licenseUrlEn = "https://example.com/en/terms";
    std::string licenseUrlRu = "https://example.com/ru/terms";
    std::string privacyUrlEn = "https://example.com/en/privacy";
    std::string privacyUrlRu = "https://example.com/ru/privacy";
    std::string supportEMail = "support@example.com";
    std::string rateUrlIos = "https://example.com/rate/ios";
    std::string rateUrlAndroid = "https://example.com/rate/android";

    /// The keys are the fields' names. What is left out keeps its default.
    static CoreConfig Read(const ContentNode& node);

    const std::string& RateUrl() const { return rateUrlAndroid; }
};

}  // namespace Quorvel
