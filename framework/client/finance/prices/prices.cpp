/*
 * Writes the framework's prices as text for messages and orders those that are one amount. The
 * texts use the runtime class, so a derived price shows its own name.
 */
#include "framework/client/finance/prices/prices.h"

#include <cmath>

#include "framework/client/text/scientific_notation.h"
#include "framework/core/reflection/types.h"

namespace Quorvel {

std::string FreePrice::ToString() const {
    return Types::NameOf(typeid(*this));
}

int SingleValuePrice::CompareTo(const IPrice* other) const {
    if (!other) return 1;
    // Asks for the same exact class, which also makes the static cast below valid.
    if (typeid(*other) != typeid(*this)) {
        throw ArgumentError(
            fmt::format("Cannot compare {} and {}", Types::FullNameOf(typeid(*this)), Types::NameOf(typeid(*other))));
    }

    const double theirs = static_cast<const SingleValuePrice*>(other)->amount;
    // NaN comes before every number, so that the order is total.
    if (std::isunordered(amount, theirs)) return int{std::isnan(theirs)} - int{std::isnan(amount)};
    // Each comparison counts as 0 or 1: 150 against 100 gives 1 - 0 = 1, and equal amounts give 0.
    return int{amount > theirs} - int{amount < theirs};
}

std::string SingleValuePrice::ToString() const {
    return fmt::format("{}={}", Types::NameOf(typeid(*this)), ScientificNotation::ToShortString(amount));
}

std::string GameResourcePrice::ToString() const {
    return fmt::format("{}={}", id, ScientificNotation::ToShortString(amount));
}

}  // namespace Quorvel
