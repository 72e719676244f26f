// A service that its scene's installer tells when the game goes to the background and when it comes back.
#pragma once

#include "framework/core/quorvel.h"

namespace Quorvel {

class IApplicationPauseHandler {
public:
    virtual ~IApplicationPauseHandler() = default;

    virtual void OnApplicationPaused(bool paused) = 0;
};

}  // namespace Quorvel
