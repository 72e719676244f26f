// The identifier of something that the player holds an amount of.
#pragma once

#include "framework/db/db_entity_id.h"

namespace Quorvel {

struct GameResourceId : TextId<GameResourceId> {
    static constexpr std::string_view FullName = "Quorvel.Client.Finance.Types.GameResourceId";

    using TextId::TextId;

    static GameResourceId SoftCurrency() { return GameResourceId("Soft"); }
    static GameResourceId HardCurrency() { return GameResourceId("Hard"); }

    DbEntityId ToDbEntity() const { return DbEntityId(ToString()); }
};

}  // namespace Quorvel
