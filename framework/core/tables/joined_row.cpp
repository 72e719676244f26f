#include "framework/core/tables/joined_row.h"

#include <algorithm>

namespace Quorvel {

JoinedRow::JoinedRow(std::vector<RowPtr> rows) : _rows(std::move(rows)) {
    if (_rows.empty()) throw ArgumentError("Rows must be non-empty collection! (Parameter 'rows')");
    for (size_t i = 0; i < _rows.size(); ++i) {
        for (const std::string& name : _rows[i]->Headers()) {
            if (!_columns.TryAdd(name, i))
                throw RowValueException("Cannot join rows: duplicate header name='" + name + "' found");
        }
    }
}

bool JoinedRow::IsEmpty() const {
    return std::ranges::all_of(_rows, [](const RowPtr& row) { return row->IsEmpty(); });
}

bool JoinedRow::RawValue(std::string_view columnName, std::optional<std::string>& value) const {
    value.reset();
    const auto row = _columns.Find(columnName);
    return row && _rows[*row]->RawValue(columnName, value);
}

}  // namespace Quorvel
