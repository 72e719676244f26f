// The view of the rate-us window, on a canvas of its own.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

class RateUsView;

RateUsView& BuildRateUsWindow(SceneObject& parent);

}  // namespace Purrbit
