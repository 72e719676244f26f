// The frame loop of the game in a window.
#pragma once

#include "app/application.h"

namespace Purrbit {

/// Runs frames at the engine's target rate and sleeps between them, until the game is to quit; then closes it.
void RunWindowLoop(Application& application);

}  // namespace Purrbit
