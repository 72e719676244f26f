// Removes its object as soon as that wakes.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/scene/scene_object.h"

namespace Quorvel {

class DestroyOnAwake final : public Component {
private:
    void Awake() override { Object().Destroy(); }
};

}  // namespace Quorvel
