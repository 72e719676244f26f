// The messages of the state machines, kept out of their templates.
#pragma once

#include <optional>
#include <typeindex>

#include "framework/states/state_exception.h"

namespace Quorvel::StateHelpers {

void LogChange(std::type_index stateBase, std::optional<std::type_index> from, std::type_index to);

[[noreturn]] void ThrowNotFound(std::type_index state);
[[noreturn]] void ThrowNotPayloaded(std::type_index state, std::type_index payload);

}  // namespace Quorvel::StateHelpers
