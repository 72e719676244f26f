// Declaring a game state so that it is bound by its mark, without any installer naming it:
//
//     DeclareGameState<InitializeState>(module, "Client.States.InitializeState").Mark(BindToRootInstaller{});
#pragma once

#include <string_view>

#include "framework/client/game_states/container_game_state_factory.h"
#include "framework/core/reflection/module.h"

namespace Quorvel {

template <std::derived_from<IGameState> T>
ClassBuilder<T> DeclareGameState(Module& module, std::string_view fullName) {
    ClassBuilder<T> state = module.Class<T>(fullName);
    state.template Implements<IGameState>();
    if constexpr (!std::is_abstract_v<T>)
        state.Mark(GameStateBinder{[](Container& container) { container.Bind<T>(); }});
    return state;
}

}  // namespace Quorvel
