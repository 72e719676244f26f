#include <algorithm>

#include <fmt/format.h>

#include "framework/core/tables/row_builders.h"
#include "framework/core/text/numbers.h"
#include "framework/core/text/string_extensions.h"
#include "framework/data_import/data_import.h"
#include "framework/data_import/import_utility.h"

namespace Quorvel::DataImportRawTableExtensions {
namespace {

using RawTableRowExtensions::GetString;

RowValueException MakeEmptyColumnError(const IRawTableRow& row, const std::string& column) {
    return row.MakeError(column + " column must be non empty!");
}

template <class Number>
Object ParseNumber(const std::string& text) {
    const auto number = Numbers::TryParse<Number>(text);
    if (!number) throw FormatError(fmt::format("Cannot convert '{}' to {}!", text, TypeOf<Number>::Name()));
    return Object::Box(*number);
}

Object ParsePart(const IRawTableRow& row, const std::string& column, const std::string& text, const TypeInfo& type) {
    if (type.Is(TypeKind::Text)) return Object::Box(text);
    if (type == TypeOf<int>::Raw()) return ParseNumber<int>(text);
    if (type.Is(TypeKind::Single)) return ParseNumber<float>(text);
    if (type.Is(TypeKind::Double)) return ParseNumber<double>(text);
    if (type.Is(TypeKind::Enum)) return Object::FromInteger(type, Enums::ToEnum(*type.enumType, text));
    throw row.MakeError(fmt::format("{} unsupported type {}[]!", column, type.Unwrapped().name));
}

void AddCellParts(const Object& list, const IRawTableRow& row, const ImportArrayAttribute& mark) {
    const std::string& column = mark.columnName;
    if (row.IsEmpty(column)) {
        if (mark.minCount > 0) throw MakeEmptyColumnError(row, column);
        return;
    }

    std::string text = GetString(row, column);
    std::ranges::replace_if(text, [](char c) { return c == '\n' || c == ';'; }, ',');
    const auto parts = StringExtensions::Split(text, ',', EmptyParts::Drop);
    if (std::ssize(parts) < mark.minCount) {
        throw row.MakeError(
            fmt::format("{} at least {} values required, but found only {}!", column, mark.minCount, parts.size()));
    }
    for (const std::string_view part : parts)
        list.Add(ParsePart(row, column, StringExtensions::Trim(part), list.Type().ElementType()));
}

void AddNumberedColumns(const Object& list, const RowPtr& row, const ImportArrayAttribute& mark,
                        const ImportOptions& options) {
    for (int i = 0; i < mark.maxCount.value_or(0); ++i) {
        const std::string number = std::to_string(int64_t{mark.startIndex.value_or(0)} + i);
        const std::string column = StringExtensions::Replace(mark.columnName, "{0}", number);
        if (row->IsEmpty(column)) {
            if (i < mark.minCount) throw MakeEmptyColumnError(*row, column);
            return;
        }
        list.Add(LoadValue(row, options, column, list.Type().ElementType()));
    }
}

}  // namespace

Object ImportOneCellArray(const RowPtr& row, const ImportArrayAttribute& mark, const TypeInfo& arrayType) try {
    const Object list = arrayType.Create();
    AddCellParts(list, *row, mark);
    return list;
} catch (const std::exception& error) {
    ImportUtility::RethrowFor(*row, error);
}

Object ImportMultiColumnArray(const RowPtr& row, const ImportArrayAttribute& mark, const TypeInfo& arrayType,
                              const ImportOptions& options) try {
    const Object list = arrayType.Create();
    AddNumberedColumns(list, row, mark, options);
    return list;
} catch (const std::exception& error) {
    ImportUtility::RethrowFor(*row, error);
}

Object ImportRowsArray(const std::string& column, const TypeInfo& arrayType, const ItemRowList& rows,
                       const ImportOptions& options, bool hasDefault) {
    const TypeInfo& elementType = arrayType.ElementType();
    const Object list = arrayType.Create();
    for (const RowPtr& row : rows) {
        // An importer may read other columns, so it is asked even when this one is empty.
        if (!ImportUtility::HasImporter(elementType) && row->IsEmpty(column)) continue;
        if (const Object value = LoadValue(row, options, column, elementType, Object())) list.Add(value);
    }
    if (!hasDefault && list.Contents().empty())
        throw rows.ItemRow()->MakeError("Column " + column + " must be non-empty!");
    return list;
}

Sequence<RowPtr> LoadKeyValueArray(RowPtr row, std::string arrayName, std::string keyColumn,
                                   std::vector<std::string> valueColumns) {
    const auto columnOf = [arrayName = std::move(arrayName)](int index, const std::string& name) {
        return fmt::format("{}[{}].{}", arrayName, index, name);
    };
    const auto enumerator = [row = std::move(row), columnOf, keyColumn = std::move(keyColumn),
                             valueColumns = std::move(valueColumns), next = 0]() mutable -> std::optional<RowPtr> {
        while (row->HasColumnInHeader(columnOf(next, keyColumn))) {
            const int index = next++;
            if (row->IsEmpty(columnOf(index, keyColumn))) continue;
            std::map<std::string, std::string> cells{{keyColumn, GetString(*row, columnOf(index, keyColumn))}};
            for (const std::string& name : valueColumns) cells[name] = GetString(*row, columnOf(index, name), "");
            return RawTableRowExtensions::MakeRow(cells, row->Location());
        }
        return std::nullopt;
    };
    // Each enumeration starts from a fresh copy.
    return Sequence<RowPtr>([enumerator] { return enumerator; });  // NOLINT(performance-no-automatic-move)
}

}  // namespace Quorvel::DataImportRawTableExtensions
