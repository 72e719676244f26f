// The scene of the run: the camera, the planet with its scenery, the cat, and the controllers that play on them.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/scene.h"

namespace Purrbit {

/// `coreScene` names the loaded scene whose container holds the views and the models.
void BuildRunScene(Scene& scene, const std::string& coreScene);

}  // namespace Purrbit
