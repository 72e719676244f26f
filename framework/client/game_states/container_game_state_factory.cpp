/*
 * Binds marked state classes into a container, and later finds a state by asking the added
 * containers in turn. Binding goes through the `GameStateBinder` that each concrete state's
 * declaration carries.
 */
#include "framework/client/game_states/container_game_state_factory.h"

#include "framework/core/collections/enumerable_extensions.h"
#include "framework/core/reflection/type_of.h"

namespace Quorvel {

void ContainerGameStateFactory::BindStates(Container& container, const TypeFilter& isMarked) {
    const auto isWanted = [&isMarked](const TypeInfo& type) {
        return ReflectionExtensions::IsConcreteClassOf(type, TypeOf<IGameState>::Raw()) && isMarked(type);
    };
    for (const TypeInfo* type : Types::EnumerateAll(isWanted)) {
        const auto* binder = ReflectionExtensions::GetAttribute<GameStateBinder>(*type);
        // Abstract states carry no binder, but the filter has already dropped them. States bound
        // earlier in the loop stay bound when this throws.
        if (!binder) throw StateError("Declare the state " + type->fullName + " with DeclareGameState.");
        binder->bind(container);
    }
}

IGameState* ContainerGameStateFactory::Create(std::type_index stateType) {
    // The container added first wins if several bind the type. A handle whose container has ended
    // tests false.
    for (const Handle<Container>& container : _containers) {
        Tracked* found = container ? container->TryResolve(stateType) : nullptr;
        if (!found) continue;
        if (auto* state = dynamic_cast<IGameState*>(found)) return state;
        throw CastError(Types::FullNameOf(stateType) + " is no game state.");
    }
    return nullptr;
}

void ContainerGameStateFactory::AddContainer(Container& container) {
    // Adding a container again keeps its first place in the search order.
    EnumerableExtensions::AddOnce(_containers, Handle<Container>(container));
}

void ContainerGameStateFactory::RemoveContainer(Container& container) {
    std::erase(_containers, Handle<Container>(container));
}

}  // namespace Quorvel
