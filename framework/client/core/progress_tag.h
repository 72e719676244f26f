// A named flag of the player's progress, which unlocks a part of the game or an offer.
#pragma once

#include <string_view>

#include "framework/core/ids/text_id.h"

namespace Quorvel {

struct ProgressTag : TextId<ProgressTag> {
    static constexpr std::string_view FullName = "Quorvel.Client.Core.Types.ProgressTag";

    using TextId::TextId;
};

}  // namespace Quorvel
