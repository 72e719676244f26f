// What the readers of the run's tables share. Each fails with the file and the key.
#pragma once

#include <string>

#include "framework/db/db_entity_id.h"
#include "game/shell/purrbit.h"
#include "platform/assets/content_node.h"

namespace Purrbit::TableReading {

/// A term that has a translation.
std::string Term(const ContentNode& node);
/// A price or a count: not negative.
int Amount(const ContentNode& node);
DbEntityId Id(const ContentNode& node);

/// What `read` makes of each item of a list that has at least one.
template <class Read>
auto FilledList(const ContentNode& list, Read read) {
    auto values = list.List(read);
    if (values.empty()) list.Fail("must not be empty");
    return values;
}

/// Fails at the first row whose text under `key` an earlier row has too.
void RequireUnique(const ContentNode& rows, std::string_view key);

}  // namespace Purrbit::TableReading
