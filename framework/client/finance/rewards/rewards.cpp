/*
 * Writes rewards as text for messages, with a pack's text built from those of its contents, nested
 * packs included.
 */
#include "framework/client/finance/rewards/rewards.h"

#include <fmt/ranges.h>

#include "framework/client/text/scientific_notation.h"
#include "framework/core/reflection/types.h"

namespace Quorvel {

std::string SingleValueReward::ToString() const {
    return fmt::format("{}={}", Types::NameOf(typeid(*this)), ScientificNotation::ToShortString(amount));
}

std::string GameResourceReward::ToString() const {
    return fmt::format("{}={}", id, ScientificNotation::ToShortString(amount));
}

std::string PackReward::ToString() const {
    std::vector<std::string> texts;
    // A missing list reads as an empty one. A null reward adds an empty text, so its comma still
    // shows.
    for (const auto& inner : rewards.value_or(Rewards())) texts.push_back(inner ? inner->ToString() : "");
    return fmt::format("{}={}", Types::NameOf(typeid(*this)), fmt::join(texts, ","));
}

}  // namespace Quorvel
