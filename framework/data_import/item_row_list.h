// The rows of a sheet that belong to one item: the first carries the item, and those below it the entries of its lists.
#pragma once

#include <string>
#include <vector>

#include "framework/core/collections/sequence.h"
#include "framework/core/tables/cell_readers.h"

namespace Quorvel {

struct ImportOptions;

class ItemRowList {
public:
    ItemRowList(std::string itemId, std::vector<RowPtr> rows) : _itemId(std::move(itemId)), _rows(std::move(rows)) {}

    const std::string& ItemId() const { return _itemId; }
    /// Raises `IndexError` when there are no rows.
    const RowPtr& ItemRow() const;
    size_t Count() const { return _rows.size(); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

    /// Imports the item's row, with these rows for its lists. `type` is `T`, or a class derived from it.
    template <class T>
    std::shared_ptr<T> LoadObject(const ImportOptions& options, const TypeInfo& type = TypeOf<T>::Raw()) const {
        return Load(type, TypeOf<T>::Raw(), options).template AsShared<T>();
    }

    /// The cells of that column which are not empty, each read when it is asked for.
    template <class T>
    Sequence<T> LoadCollection(std::string column) const {
        return Sequence<T>([rows = _rows, column] {
            return [rows, column, next = size_t{0}]() mutable -> std::optional<T> {
                while (next < rows.size() && rows[next]->IsEmpty(column)) ++next;
                if (next == rows.size()) return std::nullopt;
                return RawTableRowExtensions::GetValue<T>(*rows[next++], column);
            };
        });
    }

    RowPtr ToKeyValue(std::string_view keyColumn, std::string_view valueColumn) const;

private:
    Object Load(const TypeInfo& type, const TypeInfo& resultType, const ImportOptions& options) const;

    std::string _itemId;
    std::vector<RowPtr> _rows;
};

}  // namespace Quorvel
