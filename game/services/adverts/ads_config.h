// The advertisement service's section of the game's configuration.
#pragma once

#include <string>

#include "game/shell/purrbit.h"

namespace Platform {
class ContentNode;
}

namespace Purrbit {

struct AdsConfig {
    std::string androidAppKey;
    std::string iosAppKey;

    /// The keys are the fields' names. What is left out keeps its default.
    static AdsConfig Read(const ContentNode& node);
};

}  // namespace Purrbit
