// One of the few states that the whole game is in. It is `Tracked`, is bound as itself in the project's container or
// a scene's, and to be entered is an `IEnterState` too.
#pragma once

#include "framework/states/state_contracts.h"

namespace Quorvel {

class IGameState : public IExitState {};

}  // namespace Quorvel
