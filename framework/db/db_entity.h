// A row of a definition table. Its class is declared with `Implements<IDbEntity>()`.
#pragma once

#include "framework/db/db_entity_id.h"

namespace Quorvel {

class IDbEntity {
public:
    virtual ~IDbEntity() = default;

    virtual const DbEntityId& Id() const = 0;
};

}  // namespace Quorvel
