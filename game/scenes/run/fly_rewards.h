// Builds the behaviour that lets the fish of a reward fly to the counter.
#pragma once

#include "game/shell/purrbit.h"

namespace Platform {
class Camera;
class SceneObject;
}  // namespace Platform

namespace Purrbit {

class FlyRewardsController;

/// `camera` is the run's.
FlyRewardsController& AddFlyRewards(SceneObject& parent, const Camera& camera);

}  // namespace Purrbit
