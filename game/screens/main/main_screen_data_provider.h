// The places on the main screen to which pick-ups fly, in the interface world.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/math.h"

namespace Purrbit {

class IMainScreenDataProvider {
public:
    virtual ~IMainScreenDataProvider() = default;

    virtual Vector3 MapButtonPosition() const = 0;
    virtual Vector3 FishPanelPosition() const = 0;
};

}  // namespace Purrbit
