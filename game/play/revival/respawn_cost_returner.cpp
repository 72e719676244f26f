/*
 * Looks up the current planet's amount in either revival table, with one range check for both
 * getters.
 */
#include "game/play/revival/respawn_cost_returner.h"

#include <fmt/format.h>

#include "platform/runtime/errors.h"

namespace Purrbit {

int RespawnCostReturner::ValueIn(const ListDefinition& table) const {
    // `std::ssize` is signed, so the index compares correctly without a cast.
    if (_planetIndex < 0 || _planetIndex >= std::ssize(table.costLife)) {
        throw IndexError(fmt::format("A revival table has no entry for planet {}.", _planetIndex));
    }
    return table.costLife[static_cast<size_t>(_planetIndex)];
}

}  // namespace Purrbit
