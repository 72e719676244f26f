// The one place where the game's types are declared: those that saves and tables name, and the game states.
#pragma once

#include "game/shell/purrbit.h"

namespace Purrbit {

/// With the framework's. It needs no engine, and a second call does nothing.
void RegisterGameTypes();

}  // namespace Purrbit
