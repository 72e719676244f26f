/*
 * Compares two identifiers by their text, and leaves the case rules to `Unicode`.
 */
#include "framework/db/db_entity_id.h"

#include "framework/core/text/unicode.h"

namespace Quorvel {

bool DbEntityId::EqualsIgnoreCase(const DbEntityId& other) const {
    return Unicode::EqualsIgnoreCase(ToString(), other.ToString());
}

}  // namespace Quorvel
