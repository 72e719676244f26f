// A fish that jumps out of a reward and round the planet, on whose centre its object stands.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"

namespace Purrbit {

class FishReward final : public Component {
public:
    /// It has landed.
    Event<> TouchReward;

    explicit FishReward(SceneObject& fishTransform) : _fishTransform(fishTransform) {}

    /// `index` tells the jumps to one side apart.
    void FishMove(bool left, int index);

private:
    Routine Move(float height, float degrees);

    SceneObject& _fishTransform;
};

}  // namespace Purrbit
