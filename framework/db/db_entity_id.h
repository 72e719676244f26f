// The identifier of a definition row, which saved records also use to name such rows.
#pragma once

#include "framework/core/ids/text_id.h"

namespace Quorvel {

struct DbEntityId : TextId<DbEntityId> {
    static constexpr std::string_view FullName = "Quorvel.DbFramework.Types.DbEntityId";

    using TextId::TextId;

    static DbEntityId Empty() { return {}; }
    static DbEntityId Single() { return DbEntityId("$_single"); }
    static DbEntityId FromString(std::string_view id) { return DbEntityId(id); }

    bool EqualsIgnoreCase(const DbEntityId& other) const;
};

}  // namespace Quorvel
