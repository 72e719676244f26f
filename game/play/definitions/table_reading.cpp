/*
 * Reads a value from a node, tests it, and either returns it or fails at that very node; the
 * uniqueness check does so across rows.
 */
#include "game/play/definitions/table_reading.h"

#include <set>

#include "platform/assets/localization.h"

namespace Purrbit::TableReading {

std::string Term(const ContentNode& node) {
    std::string term = node.Text();
    if (!Localization::HasTerm(term)) node.Fail("unknown term '" + term + "'");
    return term;
}

int Amount(const ContentNode& node) {
    if (node.Int() < 0) node.Fail("must not be negative");
    return node.Int();
}

DbEntityId Id(const ContentNode& node) {
    if (node.Text().empty()) node.Fail("must not be empty");
    return DbEntityId(node.Text());
}

void RequireUnique(const ContentNode& rows, std::string_view key) {
    std::set<std::string> seen;
    for (const ContentNode& row : rows.Items()) {
        const ContentNode value = row[key];
        // `insert` reports false for a text already held, so of the ids A, B, A the third fails.
        if (!seen.insert(value.Text()).second) value.Fail("'" + value.Text() + "' occurs twice");
    }
}

}  // namespace Purrbit::TableReading
