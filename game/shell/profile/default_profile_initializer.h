// What a new player starts with: no fish, the first planet and the first cat.
#pragma once

#include "framework/client/profile/profile_initializer.h"
#include "game/shell/purrbit.h"
#include "platform/container/contracts.h"

namespace Purrbit {

class DefaultProfileInitializer final : public IProfileInitializer {
public:
    using Interfaces = InterfaceList<IProfileInitializer>;

    ProfileSegments CreateDefault() override;
};

}  // namespace Purrbit
