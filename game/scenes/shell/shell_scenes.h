// The scenes of start-up: the one that the program opens, the empty one between loads, and the core one, which holds
// the interface that the run and the home room share.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/scene.h"

namespace Purrbit::ShellScenes {

/// Its entry point builds the project's container.
void BuildStartScene(Scene& scene);
void BuildEmptyScene(Scene& scene);
/// Reads the tables of cats and planets.
void BuildCoreScene(Scene& scene);

}  // namespace Purrbit::ShellScenes
