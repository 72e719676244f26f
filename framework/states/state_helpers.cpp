/*
 * Builds the log line of a transition and the two errors that can end one, from type indices
 * alone. Both errors are `StateException`s without an inner cause.
 */
#include "framework/states/state_helpers.h"

#include "framework/core/reflection/type_info.h"
#include "platform/runtime/log.h"
#include "platform/runtime/type_name.h"

namespace Quorvel::StateHelpers {

// An empty `from`, as for a machine that has had no state yet, is written as "n/a".
void LogChange(std::type_index stateBase, std::optional<std::type_index> from, std::type_index to) {
    Log::Info("[{}] Change state {} -> {}", ShortTypeName(stateBase), from ? ShortTypeName(*from) : "n/a",
              ShortTypeName(to));
}

void ThrowNotFound(std::type_index state) {
    throw StateException(fmt::format("Cannot find game state {}!", TypeInfo::Of(state).fullName));
}

void ThrowNotPayloaded(std::type_index state, std::type_index payload) {
    throw StateException(fmt::format("State {} mut be instance of IPayloadedState<{}>!", TypeInfo::Of(state).fullName,
                                     ShortTypeName(payload)));
}

}  // namespace Quorvel::StateHelpers
