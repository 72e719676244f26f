// The machine that moves the game from one `IGameState` to the next.
#pragma once

#include "framework/client/game_states/game_state.h"
#include "framework/states/base_state_machine.h"

namespace Quorvel {

class IGameStateMachine : public virtual IStateMachine<IGameState> {};

class GameStateMachine final : public BaseStateMachine<IGameState>, public IGameStateMachine {
public:
    using Interfaces = InterfaceList<BaseStateMachine::Interfaces, IGameStateMachine>;

    explicit GameStateMachine(IStateFactory<IGameState>& stateFactory) : BaseStateMachine(stateFactory) {}
};

}  // namespace Quorvel
