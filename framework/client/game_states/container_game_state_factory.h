// Finds game states in the containers of the project and of the loaded scenes, in the order in which those were added.
#pragma once

#include <typeindex>
#include <vector>

#include "framework/client/game_states/game_state.h"
#include "framework/core/reflection/reflection_extensions.h"
#include "framework/core/reflection/types.h"
#include "platform/container/container.h"

namespace Quorvel {

/// On a state class: the client module binds it in the project's container. See game_state_declaration.h.
struct BindToRootInstaller {};

/// On every state class that is not abstract: binds it as itself.
struct GameStateBinder {
    void (*bind)(Container& container);
};

class ContainerGameStateFactory final : public IStateFactory<IGameState> {
public:
    using Interfaces = InterfaceList<IStateFactory<IGameState>>;

    /// Binds every declared state class that carries that mark, or inherits it.
    template <class Attribute>
    static void RegisterStates(Container& container) {
        BindStates(container, [](const TypeInfo& type) { return ReflectionExtensions::HasAttribute<Attribute>(type); });
    }

    /// Raises `CastError` when what is bound as that type is no game state.
    IGameState* Create(std::type_index stateType) override;

    /// Once. A container that ends is passed over from then on.
    void AddContainer(Container& container);
    void RemoveContainer(Container& container);

private:
    static void BindStates(Container& container, const TypeFilter& isMarked);

    std::vector<Handle<Container>> _containers;
};

}  // namespace Quorvel
