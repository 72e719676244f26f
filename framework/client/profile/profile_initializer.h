// What a new player starts with. The game provides it.
#pragma once

#include "framework/client/profile/profile_storage.h"

namespace Quorvel {

class IProfileInitializer {
public:
    virtual ~IProfileInitializer() = default;

    virtual ProfileSegments CreateDefault() = 0;
};

}  // namespace Quorvel
