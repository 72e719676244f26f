// Every game header includes this one, directly or not: it lets the game use the names of the engine and the framework
// unqualified.
#pragma once

#include "framework/core/quorvel.h"

namespace Purrbit {

using namespace Platform;
using namespace Quorvel;

}  // namespace Purrbit
