// The icons that the cat collects on the first levels, each of which unlocks a part of the main screen.
#pragma once

#include "game/shell/purrbit.h"

namespace Purrbit {

enum class IconNames { Menu, Note, Shop, Reward };

}  // namespace Purrbit
