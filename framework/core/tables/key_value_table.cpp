#include "framework/core/tables/key_value_table.h"

#include <fmt/format.h>

namespace Quorvel {

KeyValueTable::KeyValueTable(std::vector<RowPtr> rows, std::string_view keyColumn, std::string_view valueColumn)
    : _rows(std::move(rows)),
      _valueColumn(valueColumn),
      _location(fmt::format("(key-value pairs {}={})", keyColumn, valueColumn)) {
    if (_rows.empty()) return;
    RequireColumns(*_rows.front(), keyColumn, valueColumn);
    _location = _rows.front()->Location() + " " + _location;

    for (size_t i = 0; i < _rows.size(); ++i) {
        const auto key = _rows[i]->RawValue(keyColumn);
        if (key && !key->starts_with('~') && !_keys.TryAdd(*key, i))
            throw _rows[i]->MakeError(fmt::format("Duplicate key found in column '{}'", keyColumn));
    }
}

bool KeyValueTable::RawValue(std::string_view columnName, std::optional<std::string>& value) const {
    value.reset();
    const auto row = _keys.Find(columnName);
    return row && _rows[*row]->RawValue(_valueColumn, value);
}

}  // namespace Quorvel
